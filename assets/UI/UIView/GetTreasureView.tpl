{
  "name": "GetTreasureView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "GetTreasureView",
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
          "color": "#0B0E1AF0",
          "raycastTarget": true
        }
      ]
    },
    {
      "name": "Main",
      "rect": {
        "anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5],
        "pivot": [0.5, 0.5],
        "pos": [0, 0],
        "size": [1080, 2000]
      },
      "children": [
        {
          "name": "Glow",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 0],
            "size": [1116, 2036]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "pixelsPerUnitMultiplier": 0.5,
              "color": "#FFC94022",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Edge",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 0],
            "size": [1088, 2008]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "pixelsPerUnitMultiplier": 0.55,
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
            "size": [1080, 2000]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "pixelsPerUnitMultiplier": 0.6,
              "color": "#181D3D",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Inner",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -160.0],
            "size": [1040, 1560.0]
          },
          "components": [
            {
              "type": "Image",
              "color": "#1E244700",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "TxtTitle",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -180],
            "size": [900, 120]
          },
          "components": [
            {
              "type": "Text",
              "text": "TREASURE ROOM",
              "fontSize": 88,
              "color": "#FFC940",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "rewards.chest.title"
            }
          ]
        },
        {
          "name": "TxtSub",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -295],
            "size": [900, 60]
          },
          "components": [
            {
              "type": "Text",
              "text": "Each key opens one chest",
              "fontSize": 42,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "LocalizationText",
              "key": "rewards.chest.sub"
            }
          ]
        },
        {
          "name": "Coin",
          "rect": {
            "anchorMin": [0, 1],
            "anchorMax": [0, 1],
            "pivot": [0, 1],
            "pos": [40, -40],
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
        },
        {
          "name": "Keys",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -370],
            "size": [800, 120]
          },
          "components": [
            {
              "type": "HorizontalLayoutGroup",
              "spacing": 20,
              "childAlignment": "MiddleCenter",
              "childControlWidth": false,
              "childControlHeight": false,
              "childForceExpandWidth": false,
              "childForceExpandHeight": false
            }
          ],
          "children": [
            {
              "name": "Slot1",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [110, 110]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF30",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Key"
                }
              ],
              "children": [
                {
                  "name": "Mark",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Key"
                    }
                  ]
                }
              ]
            },
            {
              "name": "Slot2",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [110, 110]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF30",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Key"
                }
              ],
              "children": [
                {
                  "name": "Mark",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Key"
                    }
                  ]
                }
              ]
            },
            {
              "name": "Slot3",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [110, 110]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF30",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Key"
                }
              ],
              "children": [
                {
                  "name": "Mark",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Key"
                    }
                  ]
                }
              ]
            },
            {
              "name": "Slot4",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [110, 110]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF30",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Key"
                }
              ],
              "children": [
                {
                  "name": "Mark",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Key"
                    }
                  ]
                }
              ]
            },
            {
              "name": "Slot5",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [110, 110]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF30",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Key"
                }
              ],
              "children": [
                {
                  "name": "Mark",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Key"
                    }
                  ]
                }
              ]
            },
            {
              "name": "Slot6",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [110, 110]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF30",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Key"
                }
              ],
              "children": [
                {
                  "name": "Mark",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Key"
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "Treasures",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -110],
            "size": [1000, 1000]
          },
          "children": [
            {
              "name": "Cell1",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [-330, 330],
                "size": [300, 300]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Panel",
                  "imageType": "Sliced",
                  "pixelsPerUnitMultiplier": 0.87,
                  "color": "#FFC940AA",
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
                  "name": "Panel",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [292, 292]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#1F2653",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Floor",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, -96],
                    "size": [240, 40]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#0B0E1A80",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgTreasure",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [220, 220]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Chest"
                    }
                  ]
                },
                {
                  "name": "ImgAward",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [180, 180]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgCoin",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 20],
                    "size": [150, 150]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Coin"
                    }
                  ],
                  "children": [
                    {
                      "name": "TxtCoinCount",
                      "rect": {
                        "anchorMin": [0.5, 0],
                        "anchorMax": [0.5, 0],
                        "pivot": [0.5, 1],
                        "pos": [0, -20],
                        "size": [280, 70]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "0",
                          "fontSize": 60,
                          "color": "#FFE27A",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "Effect",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [300, 300]
                  },
                  "components": [
                    {
                      "type": "TreasureOpenEffect"
                    }
                  ],
                  "children": [
                    {
                      "name": "Rays",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [360, 360]
                      },
                      "rotation": 45,
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFC940B0",
                          "sprite": "UI/HUD/Rays",
                          "raycastTarget": false
                        }
                      ]
                    },
                    {
                      "name": "Ring",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [330, 330]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFF3B0",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Loading"
                        }
                      ]
                    },
                    {
                      "name": "Flash",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [240, 240]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFFFFF",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Star"
                        }
                      ]
                    }
                  ]
                }
              ]
            },
            {
              "name": "Cell2",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 330],
                "size": [300, 300]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Panel",
                  "imageType": "Sliced",
                  "pixelsPerUnitMultiplier": 0.87,
                  "color": "#FFC940AA",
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
                  "name": "Panel",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [292, 292]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#1F2653",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Floor",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, -96],
                    "size": [240, 40]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#0B0E1A80",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgTreasure",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [220, 220]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Chest"
                    }
                  ]
                },
                {
                  "name": "ImgAward",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [180, 180]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgCoin",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 20],
                    "size": [150, 150]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Coin"
                    }
                  ],
                  "children": [
                    {
                      "name": "TxtCoinCount",
                      "rect": {
                        "anchorMin": [0.5, 0],
                        "anchorMax": [0.5, 0],
                        "pivot": [0.5, 1],
                        "pos": [0, -20],
                        "size": [280, 70]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "0",
                          "fontSize": 60,
                          "color": "#FFE27A",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "Effect",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [300, 300]
                  },
                  "components": [
                    {
                      "type": "TreasureOpenEffect"
                    }
                  ],
                  "children": [
                    {
                      "name": "Rays",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [360, 360]
                      },
                      "rotation": 45,
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFC940B0",
                          "sprite": "UI/HUD/Rays",
                          "raycastTarget": false
                        }
                      ]
                    },
                    {
                      "name": "Ring",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [330, 330]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFF3B0",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Loading"
                        }
                      ]
                    },
                    {
                      "name": "Flash",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [240, 240]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFFFFF",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Star"
                        }
                      ]
                    }
                  ]
                }
              ]
            },
            {
              "name": "Cell3",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [330, 330],
                "size": [300, 300]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Panel",
                  "imageType": "Sliced",
                  "pixelsPerUnitMultiplier": 0.87,
                  "color": "#FFC940AA",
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
                  "name": "Panel",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [292, 292]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#1F2653",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Floor",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, -96],
                    "size": [240, 40]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#0B0E1A80",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgTreasure",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [220, 220]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Chest"
                    }
                  ]
                },
                {
                  "name": "ImgAward",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [180, 180]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgCoin",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 20],
                    "size": [150, 150]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Coin"
                    }
                  ],
                  "children": [
                    {
                      "name": "TxtCoinCount",
                      "rect": {
                        "anchorMin": [0.5, 0],
                        "anchorMax": [0.5, 0],
                        "pivot": [0.5, 1],
                        "pos": [0, -20],
                        "size": [280, 70]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "0",
                          "fontSize": 60,
                          "color": "#FFE27A",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "Effect",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [300, 300]
                  },
                  "components": [
                    {
                      "type": "TreasureOpenEffect"
                    }
                  ],
                  "children": [
                    {
                      "name": "Rays",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [360, 360]
                      },
                      "rotation": 45,
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFC940B0",
                          "sprite": "UI/HUD/Rays",
                          "raycastTarget": false
                        }
                      ]
                    },
                    {
                      "name": "Ring",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [330, 330]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFF3B0",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Loading"
                        }
                      ]
                    },
                    {
                      "name": "Flash",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [240, 240]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFFFFF",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Star"
                        }
                      ]
                    }
                  ]
                }
              ]
            },
            {
              "name": "Cell4",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [-330, 0],
                "size": [300, 300]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Panel",
                  "imageType": "Sliced",
                  "pixelsPerUnitMultiplier": 0.87,
                  "color": "#FFC940AA",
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
                  "name": "Panel",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [292, 292]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#1F2653",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Floor",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, -96],
                    "size": [240, 40]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#0B0E1A80",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgTreasure",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [220, 220]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Chest"
                    }
                  ]
                },
                {
                  "name": "ImgAward",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [180, 180]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgCoin",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 20],
                    "size": [150, 150]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Coin"
                    }
                  ],
                  "children": [
                    {
                      "name": "TxtCoinCount",
                      "rect": {
                        "anchorMin": [0.5, 0],
                        "anchorMax": [0.5, 0],
                        "pivot": [0.5, 1],
                        "pos": [0, -20],
                        "size": [280, 70]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "0",
                          "fontSize": 60,
                          "color": "#FFE27A",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "Effect",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [300, 300]
                  },
                  "components": [
                    {
                      "type": "TreasureOpenEffect"
                    }
                  ],
                  "children": [
                    {
                      "name": "Rays",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [360, 360]
                      },
                      "rotation": 45,
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFC940B0",
                          "sprite": "UI/HUD/Rays",
                          "raycastTarget": false
                        }
                      ]
                    },
                    {
                      "name": "Ring",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [330, 330]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFF3B0",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Loading"
                        }
                      ]
                    },
                    {
                      "name": "Flash",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [240, 240]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFFFFF",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Star"
                        }
                      ]
                    }
                  ]
                }
              ]
            },
            {
              "name": "Cell5",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [300, 300]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Panel",
                  "imageType": "Sliced",
                  "pixelsPerUnitMultiplier": 0.87,
                  "color": "#FFC940AA",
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
                  "name": "Panel",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [292, 292]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#1F2653",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Floor",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, -96],
                    "size": [240, 40]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#0B0E1A80",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgTreasure",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [220, 220]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Chest"
                    }
                  ]
                },
                {
                  "name": "ImgAward",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [180, 180]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgCoin",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 20],
                    "size": [150, 150]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Coin"
                    }
                  ],
                  "children": [
                    {
                      "name": "TxtCoinCount",
                      "rect": {
                        "anchorMin": [0.5, 0],
                        "anchorMax": [0.5, 0],
                        "pivot": [0.5, 1],
                        "pos": [0, -20],
                        "size": [280, 70]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "0",
                          "fontSize": 60,
                          "color": "#FFE27A",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "Effect",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [300, 300]
                  },
                  "components": [
                    {
                      "type": "TreasureOpenEffect"
                    }
                  ],
                  "children": [
                    {
                      "name": "Rays",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [360, 360]
                      },
                      "rotation": 45,
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFC940B0",
                          "sprite": "UI/HUD/Rays",
                          "raycastTarget": false
                        }
                      ]
                    },
                    {
                      "name": "Ring",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [330, 330]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFF3B0",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Loading"
                        }
                      ]
                    },
                    {
                      "name": "Flash",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [240, 240]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFFFFF",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Star"
                        }
                      ]
                    }
                  ]
                }
              ]
            },
            {
              "name": "Cell6",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [330, 0],
                "size": [300, 300]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Panel",
                  "imageType": "Sliced",
                  "pixelsPerUnitMultiplier": 0.87,
                  "color": "#FFC940AA",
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
                  "name": "Panel",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [292, 292]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#1F2653",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Floor",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, -96],
                    "size": [240, 40]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#0B0E1A80",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgTreasure",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [220, 220]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Chest"
                    }
                  ]
                },
                {
                  "name": "ImgAward",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [180, 180]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgCoin",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 20],
                    "size": [150, 150]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Coin"
                    }
                  ],
                  "children": [
                    {
                      "name": "TxtCoinCount",
                      "rect": {
                        "anchorMin": [0.5, 0],
                        "anchorMax": [0.5, 0],
                        "pivot": [0.5, 1],
                        "pos": [0, -20],
                        "size": [280, 70]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "0",
                          "fontSize": 60,
                          "color": "#FFE27A",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "Effect",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [300, 300]
                  },
                  "components": [
                    {
                      "type": "TreasureOpenEffect"
                    }
                  ],
                  "children": [
                    {
                      "name": "Rays",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [360, 360]
                      },
                      "rotation": 45,
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFC940B0",
                          "sprite": "UI/HUD/Rays",
                          "raycastTarget": false
                        }
                      ]
                    },
                    {
                      "name": "Ring",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [330, 330]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFF3B0",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Loading"
                        }
                      ]
                    },
                    {
                      "name": "Flash",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [240, 240]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFFFFF",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Star"
                        }
                      ]
                    }
                  ]
                }
              ]
            },
            {
              "name": "Cell7",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [-330, -330],
                "size": [300, 300]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Panel",
                  "imageType": "Sliced",
                  "pixelsPerUnitMultiplier": 0.87,
                  "color": "#FFC940AA",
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
                  "name": "Panel",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [292, 292]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#1F2653",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Floor",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, -96],
                    "size": [240, 40]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#0B0E1A80",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgTreasure",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [220, 220]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Chest"
                    }
                  ]
                },
                {
                  "name": "ImgAward",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [180, 180]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgCoin",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 20],
                    "size": [150, 150]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Coin"
                    }
                  ],
                  "children": [
                    {
                      "name": "TxtCoinCount",
                      "rect": {
                        "anchorMin": [0.5, 0],
                        "anchorMax": [0.5, 0],
                        "pivot": [0.5, 1],
                        "pos": [0, -20],
                        "size": [280, 70]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "0",
                          "fontSize": 60,
                          "color": "#FFE27A",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "Effect",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [300, 300]
                  },
                  "components": [
                    {
                      "type": "TreasureOpenEffect"
                    }
                  ],
                  "children": [
                    {
                      "name": "Rays",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [360, 360]
                      },
                      "rotation": 45,
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFC940B0",
                          "sprite": "UI/HUD/Rays",
                          "raycastTarget": false
                        }
                      ]
                    },
                    {
                      "name": "Ring",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [330, 330]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFF3B0",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Loading"
                        }
                      ]
                    },
                    {
                      "name": "Flash",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [240, 240]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFFFFF",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Star"
                        }
                      ]
                    }
                  ]
                }
              ]
            },
            {
              "name": "Cell8",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -330],
                "size": [300, 300]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Panel",
                  "imageType": "Sliced",
                  "pixelsPerUnitMultiplier": 0.87,
                  "color": "#FFC940AA",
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
                  "name": "Panel",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [292, 292]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#1F2653",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Floor",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, -96],
                    "size": [240, 40]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#0B0E1A80",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgTreasure",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [220, 220]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Chest"
                    }
                  ]
                },
                {
                  "name": "ImgAward",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [180, 180]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgCoin",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 20],
                    "size": [150, 150]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Coin"
                    }
                  ],
                  "children": [
                    {
                      "name": "TxtCoinCount",
                      "rect": {
                        "anchorMin": [0.5, 0],
                        "anchorMax": [0.5, 0],
                        "pivot": [0.5, 1],
                        "pos": [0, -20],
                        "size": [280, 70]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "0",
                          "fontSize": 60,
                          "color": "#FFE27A",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "Effect",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [300, 300]
                  },
                  "components": [
                    {
                      "type": "TreasureOpenEffect"
                    }
                  ],
                  "children": [
                    {
                      "name": "Rays",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [360, 360]
                      },
                      "rotation": 45,
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFC940B0",
                          "sprite": "UI/HUD/Rays",
                          "raycastTarget": false
                        }
                      ]
                    },
                    {
                      "name": "Ring",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [330, 330]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFF3B0",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Loading"
                        }
                      ]
                    },
                    {
                      "name": "Flash",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [240, 240]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFFFFF",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Star"
                        }
                      ]
                    }
                  ]
                }
              ]
            },
            {
              "name": "Cell9",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [330, -330],
                "size": [300, 300]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Panel",
                  "imageType": "Sliced",
                  "pixelsPerUnitMultiplier": 0.87,
                  "color": "#FFC940AA",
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
                  "name": "Panel",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [292, 292]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#1F2653",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Floor",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, -96],
                    "size": [240, 40]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#0B0E1A80",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgTreasure",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [220, 220]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Chest"
                    }
                  ]
                },
                {
                  "name": "ImgAward",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [180, 180]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ImgCoin",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 20],
                    "size": [150, 150]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Coin"
                    }
                  ],
                  "children": [
                    {
                      "name": "TxtCoinCount",
                      "rect": {
                        "anchorMin": [0.5, 0],
                        "anchorMax": [0.5, 0],
                        "pivot": [0.5, 1],
                        "pos": [0, -20],
                        "size": [280, 70]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "0",
                          "fontSize": 60,
                          "color": "#FFE27A",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "Effect",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [300, 300]
                  },
                  "components": [
                    {
                      "type": "TreasureOpenEffect"
                    }
                  ],
                  "children": [
                    {
                      "name": "Rays",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [360, 360]
                      },
                      "rotation": 45,
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFC940B0",
                          "sprite": "UI/HUD/Rays",
                          "raycastTarget": false
                        }
                      ]
                    },
                    {
                      "name": "Ring",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [330, 330]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFF3B0",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Loading"
                        }
                      ]
                    },
                    {
                      "name": "Flash",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [240, 240]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "color": "#FFFFFF",
                          "raycastTarget": false,
                          "sprite": "UI/Icon/Star"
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
          "name": "BtnGetThreeKey",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [0, 235],
            "size": [560, 160]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#2FD37A",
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
              "name": "Shine",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 35.2],
                "size": [532, 57.599999999999994]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#FFFFFF26",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Icon",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [80, 0],
                "size": [84, 84]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Video"
                }
              ]
            },
            {
              "name": "TxtLabel",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [50, 0],
                "size": [420, 120]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "+3 KEYS",
                  "fontSize": 58,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "rewards.chest.keys"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnNextLevel",
          "active": false,
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [0, 55],
            "size": [560, 160]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#3C7BFF",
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
              "name": "Shine",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 35.2],
                "size": [532, 57.599999999999994]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#FFFFFF26",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "TxtLabel",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Text",
                  "text": "NEXT SONG",
                  "fontSize": 58,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "NextMusic"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnClose",
          "active": false,
          "rect": {
            "anchorMin": [1, 1],
            "anchorMax": [1, 1],
            "pivot": [1, 1],
            "pos": [-24, -24],
            "size": [110, 110]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#2A3060",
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
              "name": "Shine",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 24.2],
                "size": [82, 39.6]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#FFFFFF26",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Icon",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [64, 64]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Close"
                }
              ]
            }
          ]
        }
      ]
    }
  ]
}
