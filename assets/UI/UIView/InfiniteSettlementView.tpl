{
  "name": "InfiniteSettlementView",
  "rect": {"stretch": true},
  "components": [
    {"type": "View", "class": "InfiniteSettlementView", "layer": "Middle"},
    {
      "type": "UIAnimation",
      "unscaledTime": true,
      "clips": {
        "Open": {
          "duration": 1.0,
          "tracks": [
            {"path": "ImgBG", "property": "alpha", "ease": "OutBack", "keys": [[0, 0.25], [0.25, 0.9]]},
            {"path": "Main", "property": "scale", "ease": "OutBack", "keys": [[0, 0.25], [0.25, 1]]}
          ],
          "events": [{"time": 0.35, "name": "OnStartRollScore"}]
        }
      }
    }
  ],
  "children": [
    {"name": "ImgBG", "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#0B0E1AE6"}]},
    {
      "name": "Main",
      "rect": {
        "anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5],
        "pivot": [0.5, 0.5],
        "pos": [0, 0],
        "size": [1020, 2000]
      },
      "children": [
        {
          "name": "Panel",
          "rect": {"stretch": true},
          "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "pixelsPerUnitMultiplier": 0.6, "color": "#242B55", "raycastTarget": false}]
        },
        {
          "name": "Title",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -40],
            "size": [960, 300]
          },
          "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#323A76", "raycastTarget": false}],
          "children": [
            {
              "name": "TxtMode",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 80],
                "size": [900, 100]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "∞ INFINITE",
                  "fontSize": 80,
                  "color": "#FFC940",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "common.mode.infinite"}
              ]
            },
            {
              "name": "TxtTitleScore",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -50],
                "size": [900, 140]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "0",
                  "fontSize": 130,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                }
              ]
            }
          ]
        },
        {
          "name": "Stats",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -400],
            "size": [940, 400]
          },
          "components": [
            {
              "type": "GridLayoutGroup",
              "cellSize": [450, 180],
              "spacing": [40, 40],
              "childAlignment": "MiddleCenter",
              "constraint": "FixedColumnCount",
              "constraintCount": 2
            }
          ],
          "children": [
            {
              "name": "Score",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [450, 180]
              },
              "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#323A76", "raycastTarget": false}],
              "children": [
                {
                  "name": "TxtLabel",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 45],
                    "size": [420, 50]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "",
                      "fontSize": 34,
                      "color": "#AEB6D9",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    },
                    {"type": "LocalizationText", "key": "Score"}
                  ]
                },
                {
                  "name": "TxtScore",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, -25],
                    "size": [420, 80]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "0",
                      "fontSize": 60,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    }
                  ]
                }
              ]
            },
            {
              "name": "Best",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [450, 180]
              },
              "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#323A76", "raycastTarget": false}],
              "children": [
                {
                  "name": "TxtLabel",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 45],
                    "size": [420, 50]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "BEST",
                      "fontSize": 34,
                      "color": "#AEB6D9",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    },
                    {"type": "LocalizationText", "key": "common.stat.best"}
                  ]
                },
                {
                  "name": "TxtBestScore",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, -25],
                    "size": [420, 80]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "0",
                      "fontSize": 60,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    }
                  ]
                }
              ]
            },
            {
              "name": "Rhythm",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [450, 180]
              },
              "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#323A76", "raycastTarget": false}],
              "children": [
                {
                  "name": "TxtLabel",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 45],
                    "size": [420, 50]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "♪",
                      "fontSize": 34,
                      "color": "#AEB6D9",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "TxtRhythm",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, -25],
                    "size": [420, 80]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "0",
                      "fontSize": 60,
                      "color": "#33E1FF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    }
                  ]
                }
              ]
            },
            {
              "name": "Gold",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [450, 180]
              },
              "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#323A76", "raycastTarget": false}],
              "children": [
                {
                  "name": "TxtLabel",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 45],
                    "size": [420, 50]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "COINS",
                      "fontSize": 34,
                      "color": "#AEB6D9",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    },
                    {"type": "LocalizationText", "key": "common.stat.coins"}
                  ]
                },
                {
                  "name": "TxtGold",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, -25],
                    "size": [420, 80]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "0",
                      "fontSize": 60,
                      "color": "#FFC940",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "Progress",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -860],
            "size": [1000, 520]
          },
          "children": [
            {
              "name": "TxtLabel",
              "rect": {
                "anchorMin": [0.5, 1],
                "anchorMax": [0.5, 1],
                "pivot": [0.5, 1],
                "pos": [0, -20],
                "size": [900, 56]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "TOTAL DISTANCE",
                  "fontSize": 36,
                  "color": "#AEB6D9",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                },
                {"type": "LocalizationText", "key": "settlement.infinite.distance"}
              ]
            },
            {
              "name": "TxtDistance",
              "rect": {
                "anchorMin": [0.5, 1],
                "anchorMax": [0.5, 1],
                "pivot": [0.5, 1],
                "pos": [0, -80],
                "size": [900, 90]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "0",
                  "fontSize": 72,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                }
              ]
            },
            {
              "name": "Bar",
              "rect": {
                "anchorMin": [0.5, 1],
                "anchorMax": [0.5, 1],
                "pivot": [0.5, 1],
                "pos": [0, -200],
                "size": [990, 44]
              },
              "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#FFFFFF26", "raycastTarget": false}],
              "children": [
                {
                  "name": "Fill",
                  "rect": {
                    "anchorMin": [0, 0.5],
                    "anchorMax": [0, 0.5],
                    "pivot": [0, 0.5],
                    "pos": [30, 0],
                    "size": [60, 27]
                  },
                  "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#FFC940", "raycastTarget": false}]
                }
              ]
            },
            {
              "name": "Rewards",
              "rect": {
                "anchorMin": [0.5, 1],
                "anchorMax": [0.5, 1],
                "pivot": [0.5, 1],
                "pos": [0, -270],
                "size": [1000, 230]
              },
              "children": [
                {
                  "name": "ObjInfinite1",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.25, 0.5],
                    "anchorMax": [0.25, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [260, 210]
                  },
                  "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#323A76", "raycastTarget": false}, {"type": "ObjInfinite"}],
                  "children": [
                    {
                      "name": "ImgVehicle",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 30],
                        "size": [220, 125]
                      },
                      "components": [{"type": "Image", "color": "#5A6396", "raycastTarget": false, "preserveAspect": true}]
                    },
                    {
                      "name": "TxtDistance",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, -70],
                        "size": [240, 56]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "",
                          "fontSize": 40,
                          "color": "#FFC940",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "ObjInfinite2",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.55, 0.5],
                    "anchorMax": [0.55, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [260, 210]
                  },
                  "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#323A76", "raycastTarget": false}, {"type": "ObjInfinite"}],
                  "children": [
                    {
                      "name": "ImgVehicle",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 30],
                        "size": [220, 125]
                      },
                      "components": [{"type": "Image", "color": "#5A6396", "raycastTarget": false, "preserveAspect": true}]
                    },
                    {
                      "name": "TxtDistance",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, -70],
                        "size": [240, 56]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "",
                          "fontSize": 40,
                          "color": "#FFC940",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "ObjInfinite3",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.85, 0.5],
                    "anchorMax": [0.85, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [260, 210]
                  },
                  "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#323A76", "raycastTarget": false}, {"type": "ObjInfinite"}],
                  "children": [
                    {
                      "name": "ImgVehicle",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 30],
                        "size": [220, 125]
                      },
                      "components": [{"type": "Image", "color": "#5A6396", "raycastTarget": false, "preserveAspect": true}]
                    },
                    {
                      "name": "TxtDistance",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, -70],
                        "size": [240, 56]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "",
                          "fontSize": 40,
                          "color": "#FFC940",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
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
          "name": "BtnNextMusic",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [0, 210],
            "size": [720, 170]
          },
          "components": [
            {"type": "Image", "sprite": "UI/Frame/Button", "imageType": "Sliced", "color": "#2FD37A"},
            {"type": "Button", "transition": "Scale", "pressedScale": 0.92}
          ],
          "children": [
            {
              "name": "TxtTitle",
              "rect": {"stretch": true},
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 64,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "NextMusic"}
              ]
            }
          ]
        },
        {
          "name": "BtnReturn",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0.5],
            "pos": [0, 60],
            "size": [420, 110]
          },
          "components": [
            {"type": "Image", "sprite": "UI/Frame/Button", "imageType": "Sliced", "color": "#4A517A"},
            {"type": "Button", "transition": "Scale", "pressedScale": 0.92}
          ],
          "children": [
            {
              "name": "TxtLabel",
              "rect": {"stretch": true},
              "components": [
                {
                  "type": "Text",
                  "text": "HOME",
                  "fontSize": 44,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "common.btn.home"}
              ]
            }
          ]
        }
      ]
    }
  ]
}
