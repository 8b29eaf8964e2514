{
  "name": "MusicListView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "MusicListView",
      "layer": "Top"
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
          "color": "#0B0E1AF5"
        }
      ]
    },
    {
      "name": "Main",
      "rect": {
        "stretch": true
      },
      "children": [
        {
          "name": "Header",
          "rect": {
            "anchorMin": [0, 1],
            "anchorMax": [1, 1],
            "pivot": [0.5, 1],
            "pos": [0, 0],
            "size": [0, 300]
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
              "name": "TxtTitle",
              "rect": {
                "anchorMin": [0.5, 0],
                "anchorMax": [0.5, 0],
                "pivot": [0.5, 0],
                "pos": [0, 40],
                "size": [700, 120]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "SONGS",
                  "fontSize": 84,
                  "color": "#33E1FF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "Music"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnReturn",
          "rect": {
            "anchorMin": [0, 1],
            "anchorMax": [0, 1],
            "pivot": [0, 1],
            "pos": [30, -170],
            "size": [120, 120]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#1E2447"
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
                "size": [80, 80]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#33E1FF",
                  "sprite": "UI/Icon/ArrowLeft",
                  "preserveAspect": true,
                  "raycastTarget": false
                }
              ]
            }
          ]
        },
        {
          "name": "Tabs",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -320],
            "size": [1040, 110]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "color": "#1F2652",
              "raycastTarget": false
            },
            {
              "type": "ToggleGroup",
              "allowSwitchOff": false
            }
          ],
          "children": [
            {
              "name": "TogAllMusic",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [-390, 0],
                "size": [255, 110]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00"
                },
                {
                  "type": "Toggle",
                  "isOn": true,
                  "group": "Main/Tabs",
                  "graphic": "Main/Tabs/TogAllMusic/Img_Light",
                  "transition": "None"
                }
              ],
              "children": [
                {
                  "name": "Img_Normal",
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
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#33E1FF",
                      "raycastTarget": false
                    }
                  ],
                  "children": [
                    {
                      "name": "Line",
                      "active": false,
                      "rect": {
                        "anchorMin": [0, 0],
                        "anchorMax": [1, 0],
                        "pivot": [0.5, 0],
                        "pos": [0, 0],
                        "size": [-80, 8]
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
                      "fontSize": 34,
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
              "name": "TogNewMusic",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [-130, 0],
                "size": [255, 110]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00"
                },
                {
                  "type": "Toggle",
                  "isOn": false,
                  "group": "Main/Tabs",
                  "graphic": "Main/Tabs/TogNewMusic/Img_Light",
                  "transition": "None"
                }
              ],
              "children": [
                {
                  "name": "Img_Normal",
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
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#33E1FF",
                      "raycastTarget": false
                    }
                  ],
                  "children": [
                    {
                      "name": "Line",
                      "active": false,
                      "rect": {
                        "anchorMin": [0, 0],
                        "anchorMax": [1, 0],
                        "pivot": [0.5, 0],
                        "pos": [0, 0],
                        "size": [-80, 8]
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
                      "text": "NEW",
                      "fontSize": 34,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "MusicList_NewMusic"
                    }
                  ]
                }
              ]
            },
            {
              "name": "TogFavoriteMusic",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [130, 0],
                "size": [255, 110]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00"
                },
                {
                  "type": "Toggle",
                  "isOn": false,
                  "group": "Main/Tabs",
                  "graphic": "Main/Tabs/TogFavoriteMusic/Img_Light",
                  "transition": "None"
                }
              ],
              "children": [
                {
                  "name": "Img_Normal",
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
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#33E1FF",
                      "raycastTarget": false
                    }
                  ],
                  "children": [
                    {
                      "name": "Line",
                      "active": false,
                      "rect": {
                        "anchorMin": [0, 0],
                        "anchorMax": [1, 0],
                        "pivot": [0.5, 0],
                        "pos": [0, 0],
                        "size": [-80, 8]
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
                      "text": "MY FAVOURITES",
                      "fontSize": 34,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "MusicList_MyCollect"
                    }
                  ]
                }
              ]
            },
            {
              "name": "TogMyMusic",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [390, 0],
                "size": [255, 110]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00"
                },
                {
                  "type": "Toggle",
                  "isOn": false,
                  "group": "Main/Tabs",
                  "graphic": "Main/Tabs/TogMyMusic/Img_Light",
                  "transition": "None"
                }
              ],
              "children": [
                {
                  "name": "Img_Normal",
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
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#33E1FF",
                      "raycastTarget": false
                    }
                  ],
                  "children": [
                    {
                      "name": "Line",
                      "active": false,
                      "rect": {
                        "anchorMin": [0, 0],
                        "anchorMax": [1, 0],
                        "pivot": [0.5, 0],
                        "pos": [0, 0],
                        "size": [-80, 8]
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
                      "text": "MY MUSIC",
                      "fontSize": 34,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "mymusic.tab"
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
            "pos": [0, -460],
            "size": [1040, -520]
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
              "content": "Main/List/Content",
              "scrollSensitivity": 60
            },
            {
              "type": "VirtualListComponent",
              "itemTemplate": "UI/UIView/Item/ObjMusicItem",
              "itemSize": [1040, 220],
              "itemSpace": [0, 24],
              "content": "Main/List/Content"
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
        },
        {
          "name": "MyMusicBar",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -445],
            "size": [1040, 135]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "color": "#191F3D",
              "raycastTarget": false
            }
          ],
          "children": [
            {
              "name": "Accent",
              "rect": {
                "anchorMin": [0, 0],
                "anchorMax": [0, 1],
                "pivot": [0, 0.5],
                "pos": [0, 0],
                "size": [10, 0]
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
              "name": "TxtStatus",
              "rect": {
                "anchorMin": [0, 1],
                "anchorMax": [1, 1],
                "pivot": [0, 1],
                "pos": [36, -18],
                "size": [-330, 60]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 34,
                  "color": "#FFFFFF",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                }
              ]
            },
            {
              "name": "Progress",
              "rect": {
                "anchorMin": [0, 0],
                "anchorMax": [1, 0],
                "pivot": [0, 0],
                "pos": [36, 26],
                "size": [-330, 18]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#FFFFFF1F",
                  "raycastTarget": false
                }
              ],
              "children": [
                {
                  "name": "ImgFill",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#33E1FF",
                      "raycastTarget": false,
                      "imageType": "Filled",
                      "fillMethod": "Horizontal",
                      "fillAmount": 0
                    }
                  ]
                }
              ]
            },
            {
              "name": "BtnRefresh",
              "rect": {
                "anchorMin": [1, 0.5],
                "anchorMax": [1, 0.5],
                "pivot": [1, 0.5],
                "pos": [-24, 0],
                "size": [240, 90]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Button",
                  "imageType": "Sliced",
                  "pixelsPerUnitMultiplier": 1.4,
                  "color": "#FF3FA4"
                },
                {
                  "type": "Button"
                }
              ],
              "children": [
                {
                  "name": "TxtLabel",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "REFRESH",
                      "fontSize": 36,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "mymusic.refresh"
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "TxtEmpty",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -60],
            "size": [920, 600]
          },
          "components": [
            {
              "type": "Text",
              "text": "",
              "fontSize": 40,
              "color": "#B8C2E8",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "lineSpacing": 1.2
            }
          ]
        },
        {
          "name": "Fade",
          "rect": {
            "anchorMin": [0, 0],
            "anchorMax": [1, 0],
            "pivot": [0.5, 0],
            "pos": [0, 0],
            "size": [0, 60]
          },
          "components": [
            {
              "type": "Image",
              "color": "#0B0E1AC0",
              "raycastTarget": false
            }
          ]
        }
      ]
    }
  ]
}
