{
  "name": "HomeView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "HomeView",
      "layer": "Bottom"
    }
  ],
  "children": [
    {
      "name": "ImgBG",
      "rect": {
        "stretch": true
      },
      "components": [
        {
          "type": "Image",
          "color": "#0B0E1A"
        }
      ]
    },
    {
      "name": "Pages",
      "rect": {
        "anchorMin": [0, 0],
        "anchorMax": [1, 1],
        "pivot": [0.5, 1],
        "pos": [0, -200],
        "size": [0, -420]
      },
      "children": [
        {
          "name": "MusicPage",
          "rect": {
            "stretch": true
          },
          "children": [
            {
              "name": "Stage",
              "rect": {
                "anchorMin": [0.5, 1],
                "anchorMax": [0.5, 1],
                "pivot": [0.5, 1],
                "pos": [0, 0],
                "size": [1125, 560]
              },
              "components": [
                {
                  "type": "RawImage",
                  "color": "#FFFFFF",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "StageFade",
              "rect": {
                "anchorMin": [0, 1],
                "anchorMax": [1, 1],
                "pivot": [0.5, 1],
                "pos": [0, -500],
                "size": [0, 60]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#0B0E1A99",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "StageLine",
              "rect": {
                "anchorMin": [0, 1],
                "anchorMax": [1, 1],
                "pivot": [0.5, 1],
                "pos": [0, -560],
                "size": [0, 6]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#33E1FF",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "TxtNowPlaying",
              "rect": {
                "anchorMin": [0, 1],
                "anchorMax": [1, 1],
                "pivot": [0, 1],
                "pos": [40, -24],
                "size": [-80, 50]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 34,
                  "color": "#CFE9FF",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                }
              ]
            },
            {
              "name": "Search",
              "rect": {
                "anchorMin": [0.5, 1],
                "anchorMax": [0.5, 1],
                "pivot": [0.5, 1],
                "pos": [0, -584],
                "size": [1060, 96]
              },
              "components": [
                {
                  "type": "SearchComponent"
                }
              ],
              "children": [
                {
                  "name": "ObjSearchSelect",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "ToggleGroup",
                      "allowSwitchOff": false
                    }
                  ],
                  "children": [
                    {
                      "name": "AllToggle",
                      "rect": {
                        "anchorMin": [0, 0.5],
                        "anchorMax": [0, 0.5],
                        "pivot": [0, 0.5],
                        "pos": [0, 0],
                        "size": [220, 84]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFFFFF00"
                        },
                        {
                          "type": "Toggle",
                          "isOn": true,
                          "group": "Pages/MusicPage/Search/ObjSearchSelect",
                          "graphic": "Pages/MusicPage/Search/ObjSearchSelect/AllToggle/Light",
                          "transition": "None"
                        }
                      ],
                      "children": [
                        {
                          "name": "Back",
                          "rect": {
                            "stretch": true
                          },
                          "components": [
                            {
                              "type": "Image",
                              "sprite": "UI/Frame/Pill",
                              "imageType": "Sliced",
                              "color": "#1A2045",
                              "raycastTarget": false
                            }
                          ]
                        },
                        {
                          "name": "Light",
                          "rect": {
                            "stretch": true
                          },
                          "components": [
                            {
                              "type": "Image",
                              "sprite": "UI/Frame/Pill",
                              "imageType": "Sliced",
                              "color": "#FF3FA4",
                              "raycastTarget": false
                            }
                          ]
                        },
                        {
                          "name": "TxtTitle",
                          "rect": {
                            "stretch": true
                          },
                          "components": [
                            {
                              "type": "Text",
                              "text": "ALL",
                              "fontSize": 36,
                              "color": "#FFFFFF",
                              "alignment": "MiddleCenter",
                              "raycastTarget": false,
                              "bold": true
                            },
                            {
                              "type": "LocalizationText",
                              "key": "MusicList_AllMusic"
                            }
                          ]
                        }
                      ]
                    },
                    {
                      "name": "HardToggle",
                      "rect": {
                        "anchorMin": [0, 0.5],
                        "anchorMax": [0, 0.5],
                        "pivot": [0, 0.5],
                        "pos": [236, 0],
                        "size": [220, 84]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFFFFF00"
                        },
                        {
                          "type": "Toggle",
                          "isOn": false,
                          "group": "Pages/MusicPage/Search/ObjSearchSelect",
                          "graphic": "Pages/MusicPage/Search/ObjSearchSelect/HardToggle/Light",
                          "transition": "None"
                        }
                      ],
                      "children": [
                        {
                          "name": "Back",
                          "rect": {
                            "stretch": true
                          },
                          "components": [
                            {
                              "type": "Image",
                              "sprite": "UI/Frame/Pill",
                              "imageType": "Sliced",
                              "color": "#1A2045",
                              "raycastTarget": false
                            }
                          ]
                        },
                        {
                          "name": "Light",
                          "rect": {
                            "stretch": true
                          },
                          "components": [
                            {
                              "type": "Image",
                              "sprite": "UI/Frame/Pill",
                              "imageType": "Sliced",
                              "color": "#FF3FA4",
                              "raycastTarget": false
                            }
                          ]
                        },
                        {
                          "name": "TxtTitle",
                          "rect": {
                            "stretch": true
                          },
                          "components": [
                            {
                              "type": "Text",
                              "text": "HARD",
                              "fontSize": 36,
                              "color": "#808080",
                              "alignment": "MiddleCenter",
                              "raycastTarget": false,
                              "bold": true
                            },
                            {
                              "type": "LocalizationText",
                              "key": "home.filter.hard"
                            }
                          ]
                        }
                      ]
                    },
                    {
                      "name": "CrazyToggle",
                      "rect": {
                        "anchorMin": [0, 0.5],
                        "anchorMax": [0, 0.5],
                        "pivot": [0, 0.5],
                        "pos": [472, 0],
                        "size": [220, 84]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFFFFF00"
                        },
                        {
                          "type": "Toggle",
                          "isOn": false,
                          "group": "Pages/MusicPage/Search/ObjSearchSelect",
                          "graphic": "Pages/MusicPage/Search/ObjSearchSelect/CrazyToggle/Light",
                          "transition": "None"
                        }
                      ],
                      "children": [
                        {
                          "name": "Back",
                          "rect": {
                            "stretch": true
                          },
                          "components": [
                            {
                              "type": "Image",
                              "sprite": "UI/Frame/Pill",
                              "imageType": "Sliced",
                              "color": "#1A2045",
                              "raycastTarget": false
                            }
                          ]
                        },
                        {
                          "name": "Light",
                          "rect": {
                            "stretch": true
                          },
                          "components": [
                            {
                              "type": "Image",
                              "sprite": "UI/Frame/Pill",
                              "imageType": "Sliced",
                              "color": "#FF3FA4",
                              "raycastTarget": false
                            }
                          ]
                        },
                        {
                          "name": "TxtTitle",
                          "rect": {
                            "stretch": true
                          },
                          "components": [
                            {
                              "type": "Text",
                              "text": "CRAZY",
                              "fontSize": 36,
                              "color": "#808080",
                              "alignment": "MiddleCenter",
                              "raycastTarget": false,
                              "bold": true
                            },
                            {
                              "type": "LocalizationText",
                              "key": "home.filter.crazy"
                            }
                          ]
                        }
                      ]
                    },
                    {
                      "name": "BtnSearch",
                      "rect": {
                        "anchorMin": [1, 0.5],
                        "anchorMax": [1, 0.5],
                        "pivot": [1, 0.5],
                        "pos": [0, 0],
                        "size": [300, 84]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "sprite": "UI/Frame/Pill",
                          "imageType": "Sliced",
                          "color": "#1A2045"
                        },
                        {
                          "type": "Button",
                          "transition": "Scale",
                          "pressedScale": 0.95
                        }
                      ],
                      "children": [
                        {
                          "name": "Icon",
                          "rect": {
                            "anchorMin": [0, 0.5],
                            "anchorMax": [0, 0.5],
                            "pivot": [0, 0.5],
                            "pos": [18, 0],
                            "size": [52, 52]
                          },
                          "components": [
                            {
                              "type": "Image",
                              "color": "#33E1FF",
                              "sprite": "UI/Icon/Music",
                              "preserveAspect": true,
                              "raycastTarget": false
                            }
                          ]
                        },
                        {
                          "name": "Txt",
                          "rect": {
                            "anchorMin": [0, 0],
                            "anchorMax": [1, 1],
                            "pivot": [0.5, 0.5],
                            "pos": [30, 0],
                            "size": [-80, 0]
                          },
                          "components": [
                            {
                              "type": "Text",
                              "text": "SEARCH",
                              "fontSize": 34,
                              "color": "#AEB6D9",
                              "alignment": "MiddleCenter",
                              "raycastTarget": false,
                              "bold": true
                            },
                            {
                              "type": "LocalizationText",
                              "key": "home.search"
                            }
                          ]
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "ObjSearch",
                  "active": false,
                  "rect": {
                    "stretch": true
                  },
                  "children": [
                    {
                      "name": "SearchInputField",
                      "rect": {
                        "anchorMin": [0, 0.5],
                        "anchorMax": [0, 0.5],
                        "pivot": [0, 0.5],
                        "pos": [0, 0],
                        "size": [760, 84]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "sprite": "UI/Frame/Pill",
                          "imageType": "Sliced",
                          "color": "#1A2045"
                        },
                        {
                          "type": "InputField",
                          "textComponent": "Pages/MusicPage/Search/ObjSearch/SearchInputField/Text",
                          "placeholder": "Pages/MusicPage/Search/ObjSearch/SearchInputField/Placeholder",
                          "characterLimit": 0
                        }
                      ],
                      "children": [
                        {
                          "name": "Placeholder",
                          "rect": {
                            "anchorMin": [0, 0],
                            "anchorMax": [1, 1],
                            "pivot": [0.5, 0.5],
                            "pos": [10, 0],
                            "size": [-60, 0]
                          },
                          "components": [
                            {
                              "type": "Text",
                              "text": "Song name",
                              "fontSize": 36,
                              "color": "#5D6592",
                              "alignment": "MiddleLeft",
                              "raycastTarget": false
                            },
                            {
                              "type": "LocalizationText",
                              "key": "home.search.hint"
                            }
                          ]
                        },
                        {
                          "name": "Text",
                          "rect": {
                            "anchorMin": [0, 0],
                            "anchorMax": [1, 1],
                            "pivot": [0.5, 0.5],
                            "pos": [10, 0],
                            "size": [-60, 0]
                          },
                          "components": [
                            {
                              "type": "Text",
                              "text": "",
                              "fontSize": 36,
                              "color": "#FFFFFF",
                              "alignment": "MiddleLeft",
                              "raycastTarget": false
                            }
                          ]
                        }
                      ]
                    },
                    {
                      "name": "BtnClearInput",
                      "rect": {
                        "anchorMin": [0, 0.5],
                        "anchorMax": [0, 0.5],
                        "pivot": [0, 0.5],
                        "pos": [772, 0],
                        "size": [84, 84]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "sprite": "UI/Frame/Pill",
                          "imageType": "Sliced",
                          "color": "#1A2045"
                        },
                        {
                          "type": "Button",
                          "transition": "Scale",
                          "pressedScale": 0.92
                        }
                      ],
                      "children": [
                        {
                          "name": "Icon",
                          "rect": {
                            "anchorMin": [0.5, 0.5],
                            "anchorMax": [0.5, 0.5],
                            "pivot": [0.5, 0.5],
                            "pos": [0, 0],
                            "size": [52, 52]
                          },
                          "components": [
                            {
                              "type": "Image",
                              "color": "#AEB6D9",
                              "sprite": "UI/Icon/Close",
                              "preserveAspect": true,
                              "raycastTarget": false
                            }
                          ]
                        }
                      ]
                    },
                    {
                      "name": "BtnCancelSearch",
                      "rect": {
                        "anchorMin": [1, 0.5],
                        "anchorMax": [1, 0.5],
                        "pivot": [1, 0.5],
                        "pos": [0, 0],
                        "size": [190, 84]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "sprite": "UI/Frame/Pill",
                          "imageType": "Sliced",
                          "color": "#FF3FA4"
                        },
                        {
                          "type": "Button",
                          "transition": "Scale",
                          "pressedScale": 0.92
                        }
                      ],
                      "children": [
                        {
                          "name": "Txt",
                          "rect": {
                            "stretch": true
                          },
                          "components": [
                            {
                              "type": "Text",
                              "text": "CANCEL",
                              "fontSize": 32,
                              "color": "#FFFFFF",
                              "alignment": "MiddleCenter",
                              "raycastTarget": false,
                              "bold": true
                            },
                            {
                              "type": "LocalizationText",
                              "key": "NO"
                            }
                          ]
                        }
                      ]
                    }
                  ]
                }
              ]
            },
            {
              "name": "List",
              "rect": {
                "anchorMin": [0.5, 0],
                "anchorMax": [0.5, 1],
                "pivot": [0.5, 1],
                "pos": [0, -710],
                "size": [1040, -710]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00"
                },
                {
                  "type": "RectMask2D"
                },
                {
                  "type": "ScrollRect",
                  "horizontal": false,
                  "movementType": "Elastic",
                  "content": "Pages/MusicPage/List/Content",
                  "scrollSensitivity": 60
                },
                {
                  "type": "VirtualListComponent",
                  "itemTemplate": "UI/UIView/Item/ObjMusicItem",
                  "itemSize": [1040, 220],
                  "itemSpace": [0, 24],
                  "content": "Pages/MusicPage/List/Content"
                }
              ],
              "children": [
                {
                  "name": "Content",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, 0],
                    "size": [1040, 0]
                  }
                }
              ]
            }
          ]
        },
        {
          "name": "VehiclePage",
          "active": false,
          "rect": {
            "stretch": true
          },
          "children": [
            {
              "name": "Stage",
              "rect": {
                "anchorMin": [0.5, 1],
                "anchorMax": [0.5, 1],
                "pivot": [0.5, 1],
                "pos": [0, 0],
                "size": [1125, 560]
              },
              "components": [
                {
                  "type": "RawImage",
                  "color": "#FFFFFF",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "StageFade",
              "rect": {
                "anchorMin": [0, 1],
                "anchorMax": [1, 1],
                "pivot": [0.5, 1],
                "pos": [0, -500],
                "size": [0, 60]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#0B0E1A99",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "StageLine",
              "rect": {
                "anchorMin": [0, 1],
                "anchorMax": [1, 1],
                "pivot": [0.5, 1],
                "pos": [0, -560],
                "size": [0, 6]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#33E1FF",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "DragSurface",
              "rect": {
                "anchorMin": [0.5, 1],
                "anchorMax": [0.5, 1],
                "pivot": [0.5, 1],
                "pos": [0, 0],
                "size": [1125, 560]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00"
                },
                {
                  "type": "DragHandler"
                }
              ],
              "children": [
                {
                  "name": "Hint",
                  "rect": {
                    "anchorMin": [0.5, 0],
                    "anchorMax": [0.5, 0],
                    "pivot": [0.5, 0],
                    "pos": [0, 14],
                    "size": [600, 50]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "DRAG TO SPIN",
                      "fontSize": 30,
                      "color": "#AEB6D9",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    },
                    {
                      "type": "LocalizationText",
                      "key": "garage.drag"
                    }
                  ]
                }
              ]
            },
            {
              "name": "LoadingRing",
              "rect": {
                "anchorMin": [0.5, 1],
                "anchorMax": [0.5, 1],
                "pivot": [0.5, 0.5],
                "pos": [0, -280.0],
                "size": [140, 140]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#33E1FF",
                  "sprite": "UI/Icon/Loading",
                  "preserveAspect": true,
                  "raycastTarget": false
                },
                {
                  "type": "UIAnimation",
                  "playOnEnable": "Spin",
                  "clips": {
                    "Spin": {
                      "duration": 1.0,
                      "loop": true,
                      "tracks": [
                        {
                          "path": "",
                          "property": "rotation",
                          "keys": [
                            [0, 0],
                            [1.0, -360]
                          ]
                        }
                      ]
                    }
                  }
                }
              ]
            },
            {
              "name": "Tabs",
              "rect": {
                "anchorMin": [0.5, 1],
                "anchorMax": [0.5, 1],
                "pivot": [0.5, 1],
                "pos": [0, -580],
                "size": [1060, 96]
              },
              "components": [
                {
                  "type": "ToggleGroup",
                  "allowSwitchOff": false
                }
              ],
              "children": [
                {
                  "name": "VehicleToggle",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [-355, 0],
                    "size": [340, 96]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF00"
                    },
                    {
                      "type": "Toggle",
                      "isOn": true,
                      "group": "Pages/VehiclePage/Tabs",
                      "transition": "None"
                    }
                  ],
                  "children": [
                    {
                      "name": "Img_Normal",
                      "active": false,
                      "rect": {
                        "stretch": true
                      },
                      "components": [
                        {
                          "type": "Image",
                          "sprite": "UI/Frame/Pill",
                          "imageType": "Sliced",
                          "color": "#1A2045",
                          "raycastTarget": false
                        }
                      ]
                    },
                    {
                      "name": "Img_Light",
                      "active": true,
                      "rect": {
                        "stretch": true
                      },
                      "components": [
                        {
                          "type": "Image",
                          "sprite": "UI/Frame/Pill",
                          "imageType": "Sliced",
                          "color": "#FF3FA4",
                          "raycastTarget": false
                        }
                      ]
                    },
                    {
                      "name": "TxtTitle",
                      "rect": {
                        "stretch": true
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "CARS",
                          "fontSize": 36,
                          "color": "#FFFFFF",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        },
                        {
                          "type": "LocalizationText",
                          "key": "garage.tab.cars"
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "VehicleSkinToggle",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [340, 96]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF00"
                    },
                    {
                      "type": "Toggle",
                      "isOn": false,
                      "group": "Pages/VehiclePage/Tabs",
                      "transition": "None"
                    }
                  ],
                  "children": [
                    {
                      "name": "Img_Normal",
                      "active": true,
                      "rect": {
                        "stretch": true
                      },
                      "components": [
                        {
                          "type": "Image",
                          "sprite": "UI/Frame/Pill",
                          "imageType": "Sliced",
                          "color": "#1A2045",
                          "raycastTarget": false
                        }
                      ]
                    },
                    {
                      "name": "Img_Light",
                      "active": false,
                      "rect": {
                        "stretch": true
                      },
                      "components": [
                        {
                          "type": "Image",
                          "sprite": "UI/Frame/Pill",
                          "imageType": "Sliced",
                          "color": "#FF3FA4",
                          "raycastTarget": false
                        }
                      ]
                    },
                    {
                      "name": "TxtTitle",
                      "rect": {
                        "stretch": true
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "PAINT",
                          "fontSize": 36,
                          "color": "#FFFFFF",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        },
                        {
                          "type": "LocalizationText",
                          "key": "garage.tab.paint"
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "VehicleTyreToggle",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [355, 0],
                    "size": [340, 96]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF00"
                    },
                    {
                      "type": "Toggle",
                      "isOn": false,
                      "group": "Pages/VehiclePage/Tabs",
                      "transition": "None"
                    }
                  ],
                  "children": [
                    {
                      "name": "Img_Normal",
                      "active": true,
                      "rect": {
                        "stretch": true
                      },
                      "components": [
                        {
                          "type": "Image",
                          "sprite": "UI/Frame/Pill",
                          "imageType": "Sliced",
                          "color": "#1A2045",
                          "raycastTarget": false
                        }
                      ]
                    },
                    {
                      "name": "Img_Light",
                      "active": false,
                      "rect": {
                        "stretch": true
                      },
                      "components": [
                        {
                          "type": "Image",
                          "sprite": "UI/Frame/Pill",
                          "imageType": "Sliced",
                          "color": "#FF3FA4",
                          "raycastTarget": false
                        }
                      ]
                    },
                    {
                      "name": "TxtTitle",
                      "rect": {
                        "stretch": true
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "WHEELS",
                          "fontSize": 36,
                          "color": "#FFFFFF",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        },
                        {
                          "type": "LocalizationText",
                          "key": "garage.tab.wheels"
                        }
                      ]
                    }
                  ]
                }
              ]
            },
            {
              "name": "VehicleScroll",
              "active": true,
              "rect": {
                "anchorMin": [0, 0],
                "anchorMax": [1, 1],
                "pivot": [0.5, 1],
                "pos": [0, -690],
                "size": [-40, -710]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00"
                },
                {
                  "type": "ScrollRect",
                  "horizontal": false,
                  "vertical": true,
                  "content": "Pages/VehiclePage/VehicleScroll/Viewport/Content",
                  "viewport": "Pages/VehiclePage/VehicleScroll/Viewport",
                  "scrollSensitivity": 60
                }
              ],
              "children": [
                {
                  "name": "Viewport",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF00"
                    },
                    {
                      "type": "RectMask2D"
                    }
                  ],
                  "children": [
                    {
                      "name": "Content",
                      "rect": {
                        "anchorMin": [0, 1],
                        "anchorMax": [1, 1],
                        "pivot": [0.5, 1],
                        "pos": [0, 0],
                        "size": [0, 100]
                      },
                      "components": [
                        {
                          "type": "GridLayoutGroup",
                          "cellSize": [344, 330],
                          "spacing": [18, 18],
                          "padding": [10, 10, 10, 40],
                          "constraint": "FixedColumnCount",
                          "constraintCount": 3,
                          "childAlignment": "UpperCenter"
                        },
                        {
                          "type": "ContentSizeFitter",
                          "verticalFit": "PreferredSize"
                        }
                      ]
                    }
                  ]
                }
              ]
            },
            {
              "name": "VehicleSkinScroll",
              "active": false,
              "rect": {
                "anchorMin": [0, 0],
                "anchorMax": [1, 1],
                "pivot": [0.5, 1],
                "pos": [0, -690],
                "size": [-40, -710]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00"
                },
                {
                  "type": "ScrollRect",
                  "horizontal": false,
                  "vertical": true,
                  "content": "Pages/VehiclePage/VehicleSkinScroll/Viewport/Content",
                  "viewport": "Pages/VehiclePage/VehicleSkinScroll/Viewport",
                  "scrollSensitivity": 60
                }
              ],
              "children": [
                {
                  "name": "Viewport",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF00"
                    },
                    {
                      "type": "RectMask2D"
                    }
                  ],
                  "children": [
                    {
                      "name": "Content",
                      "rect": {
                        "anchorMin": [0, 1],
                        "anchorMax": [1, 1],
                        "pivot": [0.5, 1],
                        "pos": [0, 0],
                        "size": [0, 100]
                      },
                      "components": [
                        {
                          "type": "GridLayoutGroup",
                          "cellSize": [252, 330],
                          "spacing": [18, 18],
                          "padding": [10, 10, 10, 40],
                          "constraint": "FixedColumnCount",
                          "constraintCount": 4,
                          "childAlignment": "UpperCenter"
                        },
                        {
                          "type": "ContentSizeFitter",
                          "verticalFit": "PreferredSize"
                        }
                      ]
                    }
                  ]
                }
              ]
            },
            {
              "name": "VehicleTyreScroll",
              "active": false,
              "rect": {
                "anchorMin": [0, 0],
                "anchorMax": [1, 1],
                "pivot": [0.5, 1],
                "pos": [0, -690],
                "size": [-40, -710]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00"
                },
                {
                  "type": "ScrollRect",
                  "horizontal": false,
                  "vertical": true,
                  "content": "Pages/VehiclePage/VehicleTyreScroll/Viewport/Content",
                  "viewport": "Pages/VehiclePage/VehicleTyreScroll/Viewport",
                  "scrollSensitivity": 60
                }
              ],
              "children": [
                {
                  "name": "Viewport",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF00"
                    },
                    {
                      "type": "RectMask2D"
                    }
                  ],
                  "children": [
                    {
                      "name": "Content",
                      "rect": {
                        "anchorMin": [0, 1],
                        "anchorMax": [1, 1],
                        "pivot": [0.5, 1],
                        "pos": [0, 0],
                        "size": [0, 100]
                      },
                      "components": [
                        {
                          "type": "GridLayoutGroup",
                          "cellSize": [252, 330],
                          "spacing": [18, 18],
                          "padding": [10, 10, 10, 40],
                          "constraint": "FixedColumnCount",
                          "constraintCount": 4,
                          "childAlignment": "UpperCenter"
                        },
                        {
                          "type": "ContentSizeFitter",
                          "verticalFit": "PreferredSize"
                        }
                      ]
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "SettingPage",
          "active": false,
          "rect": {
            "stretch": true
          },
          "children": [
            {
              "name": "TxtTitle",
              "rect": {
                "anchorMin": [0.5, 1],
                "anchorMax": [0.5, 1],
                "pivot": [0.5, 1],
                "pos": [0, -60],
                "size": [900, 120]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "SETTINGS",
                  "fontSize": 80,
                  "color": "#33E1FF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "home.settings"
                }
              ]
            },
            {
              "name": "SettingPage",
              "rect": {
                "anchorMin": [0.5, 1],
                "anchorMax": [0.5, 1],
                "pivot": [0.5, 1],
                "pos": [0, -220],
                "size": [900, 1428]
              },
              "components": [
                {
                  "type": "SettingPage"
                }
              ]
            },
            {
              "name": "TxtVersion",
              "rect": {
                "anchorMin": [0.5, 0],
                "anchorMax": [0.5, 0],
                "pivot": [0.5, 0],
                "pos": [0, 60],
                "size": [900, 60]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 34,
                  "color": "#6E77A8",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ]
            }
          ]
        }
      ]
    },
    {
      "name": "TopBar",
      "rect": {
        "anchorMin": [0, 1],
        "anchorMax": [1, 1],
        "pivot": [0.5, 1],
        "pos": [0, 0],
        "size": [0, 200]
      },
      "components": [
        {
          "type": "Image",
          "color": "#11173A",
          "raycastTarget": false
        }
      ],
      "children": [
        {
          "name": "Stripe",
          "rect": {
            "anchorMin": [0, 0],
            "anchorMax": [1, 0],
            "pivot": [0.5, 0],
            "pos": [0, 0],
            "size": [0, 6]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FF3FA4",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "TxtLogo",
          "rect": {
            "anchorMin": [0, 0.5],
            "anchorMax": [0, 0.5],
            "pivot": [0, 0.5],
            "pos": [40, -10],
            "size": [600, 120]
          },
          "components": [
            {
              "type": "Text",
              "text": "TEMPO DRIVE",
              "fontSize": 76,
              "color": "#33E1FF",
              "alignment": "MiddleLeft",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "home.logo"
            }
          ]
        },
        {
          "name": "Coin",
          "rect": {
            "anchorMin": [1, 0.5],
            "anchorMax": [1, 0.5],
            "pivot": [1, 0.5],
            "pos": [-36, -10],
            "size": [380, 112]
          },
          "components": [
            {
              "type": "CoinComponent"
            }
          ],
          "children": [
            {
              "name": "Edge",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [380, 112]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#FFC940",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Panel",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [372, 104]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#141833",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Icon",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [14, 0],
                "size": [96, 96]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Coin"
                }
              ]
            },
            {
              "name": "TxtCoinCount",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [120, 0],
                "size": [180, 96]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "0",
                  "fontSize": 56,
                  "color": "#FFE27A",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                }
              ]
            },
            {
              "name": "BtnBuyCoin",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00",
                  "raycastTarget": true
                },
                {
                  "type": "Button",
                  "transition": "Scale",
                  "pressedScale": 0.92
                }
              ],
              "children": [
                {
                  "name": "Plus",
                  "rect": {
                    "anchorMin": [1, 0.5],
                    "anchorMax": [1, 0.5],
                    "pivot": [1, 0.5],
                    "pos": [-12, 0],
                    "size": [78, 78]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Plus"
                    }
                  ]
                }
              ]
            }
          ]
        }
      ]
    },
    {
      "name": "TabBar",
      "rect": {
        "anchorMin": [0, 0],
        "anchorMax": [1, 0],
        "pivot": [0.5, 0],
        "pos": [0, 0],
        "size": [0, 220]
      },
      "components": [
        {
          "type": "Image",
          "color": "#11173A"
        },
        {
          "type": "ToggleGroup",
          "allowSwitchOff": false
        }
      ],
      "children": [
        {
          "name": "Stripe",
          "rect": {
            "anchorMin": [0, 1],
            "anchorMax": [1, 1],
            "pivot": [0.5, 1],
            "pos": [0, 0],
            "size": [0, 4]
          },
          "components": [
            {
              "type": "Image",
              "color": "#33E1FF55",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "MusicPageToggle",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [-375, 0],
            "size": [375, 200]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FFFFFF00"
            },
            {
              "type": "Toggle",
              "isOn": true,
              "group": "TabBar",
              "transition": "None"
            }
          ],
          "children": [
            {
              "name": "Img_Normal",
              "active": false,
              "rect": {
                "stretch": true
              },
              "children": [
                {
                  "name": "Icon",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, -26],
                    "size": [92, 92]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#6C75A8",
                      "sprite": "UI/Icon/Music",
                      "preserveAspect": true,
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Txt",
                  "rect": {
                    "anchorMin": [0.5, 0],
                    "anchorMax": [0.5, 0],
                    "pivot": [0.5, 0],
                    "pos": [0, 28],
                    "size": [360, 60]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "SONGS",
                      "fontSize": 38,
                      "color": "#6C75A8",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "home.tab.songs"
                    }
                  ]
                }
              ]
            },
            {
              "name": "Img_Light",
              "active": true,
              "rect": {
                "stretch": true
              },
              "children": [
                {
                  "name": "Bar",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, 0],
                    "size": [200, 8]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#33E1FF",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Icon",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, -26],
                    "size": [92, 92]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#33E1FF",
                      "sprite": "UI/Icon/Music",
                      "preserveAspect": true,
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Txt",
                  "rect": {
                    "anchorMin": [0.5, 0],
                    "anchorMax": [0.5, 0],
                    "pivot": [0.5, 0],
                    "pos": [0, 28],
                    "size": [360, 60]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "SONGS",
                      "fontSize": 38,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "home.tab.songs"
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "VehiclePageToggle",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 0],
            "size": [375, 200]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FFFFFF00"
            },
            {
              "type": "Toggle",
              "isOn": false,
              "group": "TabBar",
              "transition": "None"
            }
          ],
          "children": [
            {
              "name": "Img_Normal",
              "active": true,
              "rect": {
                "stretch": true
              },
              "children": [
                {
                  "name": "Icon",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, -26],
                    "size": [92, 92]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#6C75A8",
                      "sprite": "UI/Icon/Disk",
                      "preserveAspect": true,
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Txt",
                  "rect": {
                    "anchorMin": [0.5, 0],
                    "anchorMax": [0.5, 0],
                    "pivot": [0.5, 0],
                    "pos": [0, 28],
                    "size": [360, 60]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "GARAGE",
                      "fontSize": 38,
                      "color": "#6C75A8",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "garage.title"
                    }
                  ]
                }
              ]
            },
            {
              "name": "Img_Light",
              "active": false,
              "rect": {
                "stretch": true
              },
              "children": [
                {
                  "name": "Bar",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, 0],
                    "size": [200, 8]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#33E1FF",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Icon",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, -26],
                    "size": [92, 92]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#33E1FF",
                      "sprite": "UI/Icon/Disk",
                      "preserveAspect": true,
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Txt",
                  "rect": {
                    "anchorMin": [0.5, 0],
                    "anchorMax": [0.5, 0],
                    "pivot": [0.5, 0],
                    "pos": [0, 28],
                    "size": [360, 60]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "GARAGE",
                      "fontSize": 38,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "garage.title"
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "SettingPageToggle",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [375, 0],
            "size": [375, 200]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FFFFFF00"
            },
            {
              "type": "Toggle",
              "isOn": false,
              "group": "TabBar",
              "transition": "None"
            }
          ],
          "children": [
            {
              "name": "Img_Normal",
              "active": true,
              "rect": {
                "stretch": true
              },
              "children": [
                {
                  "name": "Icon",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, -26],
                    "size": [92, 92]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#6C75A8",
                      "sprite": "UI/Icon/Settings",
                      "preserveAspect": true,
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Txt",
                  "rect": {
                    "anchorMin": [0.5, 0],
                    "anchorMax": [0.5, 0],
                    "pivot": [0.5, 0],
                    "pos": [0, 28],
                    "size": [360, 60]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "SETTINGS",
                      "fontSize": 38,
                      "color": "#6C75A8",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "home.settings"
                    }
                  ]
                }
              ]
            },
            {
              "name": "Img_Light",
              "active": false,
              "rect": {
                "stretch": true
              },
              "children": [
                {
                  "name": "Bar",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, 0],
                    "size": [200, 8]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#33E1FF",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Icon",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, -26],
                    "size": [92, 92]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#33E1FF",
                      "sprite": "UI/Icon/Settings",
                      "preserveAspect": true,
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Txt",
                  "rect": {
                    "anchorMin": [0.5, 0],
                    "anchorMax": [0.5, 0],
                    "pivot": [0.5, 0],
                    "pos": [0, 28],
                    "size": [360, 60]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "SETTINGS",
                      "fontSize": 38,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "home.settings"
                    }
                  ]
                }
              ]
            }
          ]
        }
      ]
    }
  ]
}
