{
  "name": "PVPSettlementView",
  "rect": {"stretch": true},
  "components": [
    {"type": "View", "class": "PVPSettlementView", "layer": "Middle"},
    {
      "type": "UIAnimation",
      "unscaledTime": true,
      "clips": {
        "Open": {
          "duration": 1.1,
          "tracks": [
            {"path": "ImgBG", "property": "alpha", "ease": "OutBack", "keys": [[0, 0.25], [0.25, 0.9]]},
            {"path": "Main", "property": "scale", "ease": "OutBack", "keys": [[0, 0.25], [0.25, 1]]},
            {"path": "Main/Winner", "property": "x", "ease": "OutBack", "keys": [[0.25, -1100], [0.6, 0]]},
            {"path": "Main/Loser", "property": "x", "ease": "OutBack", "keys": [[0.35, 1100], [0.7, 0]]}
          ],
          "events": [{"time": 0.35, "name": "OnStartRollScore"}, {"time": 1.1, "name": "OnOpenAnimEndCallback"}]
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
            "size": [960, 220]
          },
          "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#323A76", "raycastTarget": false}],
          "children": [
            {
              "name": "TxtMode",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 40],
                "size": [900, 110]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "PVP",
                  "fontSize": 100,
                  "color": "#FF3FA4",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "common.mode.pvp"}
              ]
            },
            {
              "name": "TxtCurrentMusicName",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -60],
                "size": [940, 66]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 44,
                  "color": "#AEB6D9",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ]
            }
          ]
        },
        {
          "name": "Winner",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -300],
            "size": [940, 280]
          },
          "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#FFC94033", "raycastTarget": false}],
          "children": [
            {
              "name": "Head",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [130, 0],
                "size": [180, 180]
              },
              "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "pixelsPerUnitMultiplier": 2, "color": "#323A76", "raycastTarget": false}],
              "children": [
                {
                  "name": "ImgHead",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [160, 160]
                  },
                  "components": [{"type": "Image", "color": "#5A6396", "raycastTarget": false}]
                }
              ]
            },
            {
              "name": "TxtName",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [250, 30],
                "size": [420, 70]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 50,
                  "color": "#FFFFFF",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                }
              ]
            },
            {
              "name": "Badge",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [250, -40],
                "size": [150, 56]
              },
              "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#2A3163", "raycastTarget": false}],
              "children": [
                {
                  "name": "TxtLabel",
                  "rect": {"stretch": true},
                  "components": [
                    {
                      "type": "Text",
                      "text": "WIN",
                      "fontSize": 34,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {"type": "LocalizationText", "key": "settlement.pvp.win"}
                  ]
                }
              ]
            },
            {
              "name": "TxtScore",
              "rect": {
                "anchorMin": [1, 0.5],
                "anchorMax": [1, 0.5],
                "pivot": [1, 0.5],
                "pos": [-40, 0],
                "size": [300, 100]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "0",
                  "fontSize": 80,
                  "color": "#FFC940",
                  "alignment": "MiddleRight",
                  "raycastTarget": false,
                  "bold": true
                }
              ]
            }
          ]
        },
        {
          "name": "Loser",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -610],
            "size": [940, 250]
          },
          "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#FFFFFF14", "raycastTarget": false}],
          "children": [
            {
              "name": "Head",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [130, 0],
                "size": [180, 180]
              },
              "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "pixelsPerUnitMultiplier": 2, "color": "#323A76", "raycastTarget": false}],
              "children": [
                {
                  "name": "ImgHead",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [160, 160]
                  },
                  "components": [{"type": "Image", "color": "#5A6396", "raycastTarget": false}]
                }
              ]
            },
            {
              "name": "TxtName",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [250, 30],
                "size": [420, 70]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 50,
                  "color": "#FFFFFF",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                }
              ]
            },
            {
              "name": "Badge",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [250, -40],
                "size": [150, 56]
              },
              "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#2A3163", "raycastTarget": false}],
              "children": [
                {
                  "name": "TxtLabel",
                  "rect": {"stretch": true},
                  "components": [
                    {
                      "type": "Text",
                      "text": "LOSE",
                      "fontSize": 34,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {"type": "LocalizationText", "key": "settlement.pvp.lose"}
                  ]
                }
              ]
            },
            {
              "name": "TxtScore",
              "rect": {
                "anchorMin": [1, 0.5],
                "anchorMax": [1, 0.5],
                "pivot": [1, 0.5],
                "pos": [-40, 0],
                "size": [300, 100]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "0",
                  "fontSize": 80,
                  "color": "#FFC940",
                  "alignment": "MiddleRight",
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
            "pos": [0, -900],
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
                  "name": "TxtRhythmCount",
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
              "name": "Coin",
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
                  "name": "TxtCoinCount",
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
          "name": "BtnContinue",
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
              "name": "TxtLabel",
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
                {"type": "LocalizationText", "key": "Continue"}
              ]
            }
          ]
        },
        {
          "name": "BtnLeaderboard",
          "rect": {
            "anchorMin": [0.28, 0],
            "anchorMax": [0.28, 0],
            "pivot": [0.5, 0.5],
            "pos": [0, 60],
            "size": [380, 110]
          },
          "components": [
            {"type": "Image", "sprite": "UI/Frame/Button", "imageType": "Sliced", "color": "#3C7BFF"},
            {"type": "Button", "transition": "Scale", "pressedScale": 0.92}
          ],
          "children": [
            {
              "name": "TxtLabel",
              "rect": {"stretch": true},
              "components": [
                {
                  "type": "Text",
                  "text": "RANKING",
                  "fontSize": 44,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "common.btn.ranking"}
              ]
            }
          ]
        },
        {
          "name": "BtnReturn",
          "rect": {
            "anchorMin": [0.72, 0],
            "anchorMax": [0.72, 0],
            "pivot": [0.5, 0.5],
            "pos": [0, 60],
            "size": [380, 110]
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
