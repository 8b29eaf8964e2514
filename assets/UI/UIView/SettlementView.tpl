{
  "name": "SettlementView",
  "rect": {"stretch": true},
  "components": [
    {"type": "View", "class": "SettlementView", "layer": "Middle"},
    {
      "type": "UIAnimation",
      "unscaledTime": true,
      "clips": {
        "Open": {
          "duration": 1.1,
          "tracks": [
            {"path": "ImgBG", "property": "alpha", "ease": "OutBack", "keys": [[0, 0.25], [0.25, 0.9]]},
            {"path": "Main", "property": "scale", "ease": "OutBack", "keys": [[0, 0.25], [0.25, 1]]},
            {
              "path": "Main/Stars",
              "property": "scale",
              "ease": "OutBack",
              "keys": [[0.3, 0], [0.55, 1.15], [0.7, 1]]
            },
            {"path": "Main/Next", "property": "x", "ease": "OutBack", "keys": [[0.4, -1100], [0.8, 0]]}
          ],
          "events": [{"time": 0.35, "name": "OnStartShowStarAnim"}, {"time": 1.1, "name": "OnOpenAnimEndCallback"}]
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
            "size": [960, 240]
          },
          "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#323A76", "raycastTarget": false}],
          "children": [
            {
              "name": "ObjWin",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 40],
                "size": [900, 130]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "VICTORY",
                  "fontSize": 110,
                  "color": "#FFC940",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "settlement.title.victory"}
              ]
            },
            {
              "name": "ObjFail",
              "active": false,
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 40],
                "size": [900, 130]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "FAILED",
                  "fontSize": 110,
                  "color": "#FF4D5E",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "settlement.title.failed"}
              ]
            },
            {
              "name": "TxtCurrentMusicName",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -70],
                "size": [940, 70]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 46,
                  "color": "#AEB6D9",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ]
            }
          ]
        },
        {
          "name": "Stars",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -320],
            "size": [640, 190]
          },
          "components": [
            {
              "type": "HorizontalLayoutGroup",
              "spacing": 40,
              "childAlignment": "MiddleCenter",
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
                "size": [150, 150]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "★",
                  "fontSize": 142,
                  "color": "#FFFFFF30",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ],
              "children": [
                {
                  "name": "Star",
                  "active": false,
                  "rect": {"stretch": true},
                  "components": [
                    {
                      "type": "Text",
                      "text": "★",
                      "fontSize": 142,
                      "color": "#FFC940",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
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
                "size": [180, 180]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "★",
                  "fontSize": 171,
                  "color": "#FFFFFF30",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ],
              "children": [
                {
                  "name": "Star",
                  "active": false,
                  "rect": {"stretch": true},
                  "components": [
                    {
                      "type": "Text",
                      "text": "★",
                      "fontSize": 171,
                      "color": "#FFC940",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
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
                "size": [150, 150]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "★",
                  "fontSize": 142,
                  "color": "#FFFFFF30",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ],
              "children": [
                {
                  "name": "Star",
                  "active": false,
                  "rect": {"stretch": true},
                  "components": [
                    {
                      "type": "Text",
                      "text": "★",
                      "fontSize": 142,
                      "color": "#FFC940",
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
          "name": "Score",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -540],
            "size": [940, 220]
          },
          "children": [
            {
              "name": "TxtLabel",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 80],
                "size": [600, 56]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 40,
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
                "pos": [0, -20],
                "size": [800, 140]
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
            },
            {
              "name": "ObjNewRecord",
              "active": false,
              "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "pos": [-10, 20], "size": [250, 70]},
              "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#FF3FA4", "raycastTarget": false}],
              "children": [
                {
                  "name": "TxtLabel",
                  "rect": {"stretch": true},
                  "components": [
                    {
                      "type": "Text",
                      "text": "NEW BEST",
                      "fontSize": 36,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {"type": "LocalizationText", "key": "settlement.score.newbest"}
                  ]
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
            "pos": [0, -800],
            "size": [940, 180]
          },
          "children": [
            {
              "name": "Best",
              "rect": {
                "anchorMin": [0.17, 0.5],
                "anchorMax": [0.17, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [280, 170]
              },
              "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#323A76", "raycastTarget": false}],
              "children": [
                {
                  "name": "TxtLabel",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 40],
                    "size": [260, 50]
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
                    "size": [260, 80]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "0",
                      "fontSize": 58,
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
                "size": [280, 170]
              },
              "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#323A76", "raycastTarget": false}],
              "children": [
                {
                  "name": "TxtLabel",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 40],
                    "size": [260, 50]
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
                    "size": [260, 80]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "0",
                      "fontSize": 58,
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
                "anchorMin": [0.83, 0.5],
                "anchorMax": [0.83, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [280, 170]
              },
              "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#323A76", "raycastTarget": false}],
              "children": [
                {
                  "name": "TxtLabel",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 40],
                    "size": [260, 50]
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
                    "size": [260, 80]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "0",
                      "fontSize": 58,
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
          "name": "Award",
          "active": false,
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -995],
            "size": [940, 190]
          },
          "components": [
            {"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#323A76", "raycastTarget": false},
            {"type": "AwardComponent", "carYPos": 30, "motoYPos": 10}
          ],
          "children": [
            {
              "name": "TxtTitle",
              "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "pos": [30, -20], "size": [560, 56]},
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 32,
                  "color": "#AEB6D9",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false
                },
                {"type": "LocalizationText", "key": "PlaySongReward"}
              ]
            },
            {
              "name": "Awards",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [30, -20],
                "size": [560, 64]
              },
              "components": [
                {
                  "type": "HorizontalLayoutGroup",
                  "spacing": 10,
                  "childAlignment": "MiddleLeft",
                  "childForceExpandWidth": false,
                  "childForceExpandHeight": false
                }
              ],
              "children": [
                {
                  "name": "Step1",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [46, 46]
                  },
                  "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#2A3163", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "Done",
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#FFC940", "raycastTarget": false}]
                    }
                  ]
                },
                {
                  "name": "Step2",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [46, 46]
                  },
                  "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#2A3163", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "Done",
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#FFC940", "raycastTarget": false}]
                    }
                  ]
                },
                {
                  "name": "Step3",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [46, 46]
                  },
                  "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#2A3163", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "Done",
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#FFC940", "raycastTarget": false}]
                    }
                  ]
                },
                {
                  "name": "Step4",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [46, 46]
                  },
                  "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#2A3163", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "Done",
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#FFC940", "raycastTarget": false}]
                    }
                  ]
                },
                {
                  "name": "Step5",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [46, 46]
                  },
                  "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#2A3163", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "Done",
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#FFC940", "raycastTarget": false}]
                    }
                  ]
                },
                {
                  "name": "Step6",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [46, 46]
                  },
                  "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#2A3163", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "Done",
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#FFC940", "raycastTarget": false}]
                    }
                  ]
                },
                {
                  "name": "Step7",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [46, 46]
                  },
                  "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#2A3163", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "Done",
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#FFC940", "raycastTarget": false}]
                    }
                  ]
                },
                {
                  "name": "Step8",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [46, 46]
                  },
                  "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#2A3163", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "Done",
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#FFC940", "raycastTarget": false}]
                    }
                  ]
                },
                {
                  "name": "Step9",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [46, 46]
                  },
                  "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#2A3163", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "Done",
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#FFC940", "raycastTarget": false}]
                    }
                  ]
                },
                {
                  "name": "Step10",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [46, 46]
                  },
                  "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#2A3163", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "Done",
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#FFC940", "raycastTarget": false}]
                    }
                  ]
                }
              ]
            },
            {
              "name": "ImgVehicle",
              "rect": {
                "anchorMin": [1, 0],
                "anchorMax": [1, 0],
                "pivot": [1, 0],
                "pos": [-20, 30],
                "size": [300, 150]
              },
              "components": [{"type": "Image", "color": "#5A6396", "raycastTarget": false, "preserveAspect": true}]
            }
          ]
        },
        {
          "name": "Next",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [0, 380],
            "size": [940, 440]
          },
          "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#323A76", "raycastTarget": false}],
          "children": [
            {
              "name": "Disk",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [240, 0],
                "size": [420, 420]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#0B0E1A",
                  "raycastTarget": false,
                  "sprite": "UI/HUD/Disc"
                },
                {
                  "type": "UIAnimation",
                  "unscaledTime": true,
                  "clips": {
                    "Spin": {
                      "duration": 4.0,
                      "loop": true,
                      "tracks": [{"path": "", "property": "rotation", "keys": [[0, 0], [4.0, -360]]}]
                    }
                  }
                }
              ],
              "children": [
                {
                  "name": "ImgNexMusicIcon",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [400, 400]
                  },
                  "components": [{"type": "Image", "color": "#5A6396", "raycastTarget": false, "preserveAspect": true}]
                }
              ]
            },
            {
              "name": "TxtLabel",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [480, 120],
                "size": [320, 50]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 34,
                  "color": "#AEB6D9",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false
                },
                {"type": "LocalizationText", "key": "NextMusic"}
              ]
            },
            {
              "name": "TxtNextMusicName",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [480, 55],
                "size": [430, 70]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 46,
                  "color": "#FFFFFF",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                }
              ]
            },
            {
              "name": "TxtNextMusicAuthorName",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [480, -5],
                "size": [430, 56]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 36,
                  "color": "#AEB6D9",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "BtnPlayNextMusic",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [480, -115],
                "size": [140, 140]
              },
              "components": [
                {"type": "Image", "sprite": "UI/Frame/Button", "imageType": "Sliced", "color": "#3C7BFF"},
                {"type": "Button", "transition": "Scale", "pressedScale": 0.92}
              ],
              "children": [
                {
                  "name": "ObjPause",
                  "active": false,
                  "rect": {"stretch": true},
                  "components": [
                    {
                      "type": "Text",
                      "text": "II",
                      "fontSize": 64,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {"type": "LocalizationText", "key": "settlement.next.paused"}
                  ]
                },
                {
                  "name": "ObjPlaying",
                  "rect": {"stretch": true},
                  "components": [
                    {
                      "type": "Text",
                      "text": "▶",
                      "fontSize": 64,
                      "color": "#FFFFFF",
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
          "name": "BtnNextMusic",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [0, 195],
            "size": [720, 165]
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
                }
              ]
            }
          ]
        },
        {
          "name": "BtnClose",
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
