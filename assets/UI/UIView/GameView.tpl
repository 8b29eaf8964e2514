{
  "name": "GameView",
  "rect": {"stretch": true},
  "components": [
    {"type": "View", "class": "GameView", "layer": "Bottom"},
    {
      "type": "UIAnimation",
      "clips": {
        "DarkField": {
          "duration": 0.6,
          "tracks": [{"path": "DarkField", "property": "alpha", "keys": [[0, 0], [0.08, 0.55], [0.6, 0]]}]
        },
        "ChargeCompleted": {
          "duration": 0.7,
          "tracks": [
            {"path": "ChargeFlash", "property": "alpha", "keys": [[0, 0], [0.1, 0.6], [0.7, 0]]},
            {
              "path": "Game/Charge",
              "property": "scale",
              "ease": "OutBack",
              "keys": [[0, 1], [0.15, 1.2], [0.4, 1]]
            }
          ]
        }
      }
    }
  ],
  "children": [
    {
      "name": "Operation",
      "rect": {"stretch": true},
      "components": [{"type": "Image", "color": "#00000000"}, {"type": "UIOperation"}]
    },
    {
      "name": "DarkField",
      "rect": {"stretch": true},
      "components": [{"type": "Image", "color": "#3A001000", "raycastTarget": false, "sprite": "UI/HUD/DarkField"}]
    },
    {
      "name": "ChargeFlash",
      "rect": {"stretch": true},
      "components": [{"type": "Image", "color": "#33E1FF00", "raycastTarget": false}]
    },
    {
      "name": "Game",
      "active": false,
      "rect": {"stretch": true},
      "components": [{"type": "CanvasGroup", "alpha": 0}],
      "children": [
        {
          "name": "TopBar",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -60],
            "size": [1125, 330]
          },
          "children": [
            {
              "name": "TxtScore",
              "rect": {
                "anchorMin": [0.5, 1],
                "anchorMax": [0.5, 1],
                "pivot": [0.5, 0.5],
                "pos": [0, -65],
                "size": [700, 130]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "0",
                  "fontSize": 110,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                }
              ]
            },
            {
              "name": "TxtScoreGain",
              "rect": {
                "anchorMin": [0.5, 1],
                "anchorMax": [0.5, 1],
                "pivot": [0, 0.5],
                "pos": [40, -85],
                "size": [260, 80]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 58,
                  "color": "#FFD647",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                }
              ]
            },
            {
              "name": "NormalProgress",
              "rect": {
                "anchorMin": [0.5, 1],
                "anchorMax": [0.5, 1],
                "pivot": [0.5, 1],
                "pos": [0, -170],
                "size": [820, 70]
              },
              "children": [
                {
                  "name": "Bar",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [820, 26]
                  },
                  "components": [{"type": "Image", "color": "#FFFFFF26", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "ImgFill",
                      "rect": {"stretch": true},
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
                  "name": "Stars",
                  "rect": {"stretch": true},
                  "children": [
                    {
                      "name": "Slot1",
                      "rect": {
                        "anchorMin": [0.3, 0.5],
                        "anchorMax": [0.3, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [80, 80]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "★",
                          "fontSize": 76,
                          "color": "#FFFFFF59",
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
                              "fontSize": 76,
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
                        "anchorMin": [0.6, 0.5],
                        "anchorMax": [0.6, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [80, 80]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "★",
                          "fontSize": 76,
                          "color": "#FFFFFF59",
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
                              "fontSize": 76,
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
                        "anchorMin": [0.99, 0.5],
                        "anchorMax": [0.99, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [80, 80]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "★",
                          "fontSize": 76,
                          "color": "#FFFFFF59",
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
                              "fontSize": 76,
                              "color": "#FFC940",
                              "alignment": "MiddleCenter",
                              "raycastTarget": false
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
              "name": "Keys",
              "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "pos": [-40, 0], "size": [250, 70]},
              "components": [
                {
                  "type": "HorizontalLayoutGroup",
                  "spacing": 14,
                  "childAlignment": "MiddleCenter",
                  "childForceExpandWidth": false,
                  "childForceExpandHeight": false
                }
              ],
              "children": [
                {
                  "name": "Key1",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [62, 62]
                  },
                  "components": [{"type": "Image", "color": "#FFFFFF38", "raycastTarget": false, "sprite": "UI/Icon/Key"}],
                  "children": [
                    {
                      "name": "On",
                      "active": false,
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "color": "#FFFFFF", "raycastTarget": false, "sprite": "UI/Icon/Key"}]
                    }
                  ]
                },
                {
                  "name": "Key2",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [62, 62]
                  },
                  "components": [{"type": "Image", "color": "#FFFFFF38", "raycastTarget": false, "sprite": "UI/Icon/Key"}],
                  "children": [
                    {
                      "name": "On",
                      "active": false,
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "color": "#FFFFFF", "raycastTarget": false, "sprite": "UI/Icon/Key"}]
                    }
                  ]
                },
                {
                  "name": "Key3",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [62, 62]
                  },
                  "components": [{"type": "Image", "color": "#FFFFFF38", "raycastTarget": false, "sprite": "UI/Icon/Key"}],
                  "children": [
                    {
                      "name": "On",
                      "active": false,
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "color": "#FFFFFF", "raycastTarget": false, "sprite": "UI/Icon/Key"}]
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "BtnPause",
          "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "pos": [40, -185], "size": [104, 104]},
          "components": [
            {"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "pixelsPerUnitMultiplier": 1.3, "color": "#242B55CC"},
            {"type": "Button", "transition": "Scale", "pressedScale": 0.9}
          ],
          "children": [
            {
              "name": "Icon",
              "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [60, 60]},
              "components": [{"type": "Image", "color": "#33E1FF", "sprite": "UI/Icon/Pause", "raycastTarget": false}]
            }
          ]
        },
        {
          "name": "Lifes",
          "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "pos": [40, -80], "size": [280, 80]},
          "components": [
            {
              "type": "HorizontalLayoutGroup",
              "spacing": 14,
              "childAlignment": "MiddleLeft",
              "childForceExpandWidth": false,
              "childForceExpandHeight": false
            }
          ],
          "children": [
            {
              "name": "Life1",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [76, 76]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "♥",
                  "fontSize": 70,
                  "color": "#FFFFFF30",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ],
              "children": [
                {
                  "name": "On",
                  "rect": {"stretch": true},
                  "components": [
                    {
                      "type": "Text",
                      "text": "♥",
                      "fontSize": 70,
                      "color": "#FF4D5E",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Life2",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [76, 76]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "♥",
                  "fontSize": 70,
                  "color": "#FFFFFF30",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ],
              "children": [
                {
                  "name": "On",
                  "rect": {"stretch": true},
                  "components": [
                    {
                      "type": "Text",
                      "text": "♥",
                      "fontSize": 70,
                      "color": "#FF4D5E",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Life3",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [76, 76]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "♥",
                  "fontSize": 70,
                  "color": "#FFFFFF30",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ],
              "children": [
                {
                  "name": "On",
                  "active": false,
                  "rect": {"stretch": true},
                  "components": [
                    {
                      "type": "Text",
                      "text": "♥",
                      "fontSize": 70,
                      "color": "#FF4D5E",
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
          "name": "Tips",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 380],
            "size": [760, 260]
          },
          "components": [
            {"type": "CanvasGroup", "alpha": 0},
            {
              "type": "UIAnimation",
              "clips": {
                "Show": {
                  "duration": 0.8,
                  "tracks": [
                    {"path": "", "property": "alpha", "keys": [[0, 1], [0.55, 1], [0.8, 0]]},
                    {
                      "path": "",
                      "property": "scale",
                      "ease": "OutQuad",
                      "keys": [[0, 0.6], [0.15, 1.15], [0.25, 1]]
                    }
                  ]
                }
              }
            }
          ],
          "children": [
            {
              "name": "Tip0",
              "active": false,
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 40],
                "size": [760, 130]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "GREAT",
                  "fontSize": 96,
                  "color": "#33E1FF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "hud.tip.great"}
              ]
            },
            {
              "name": "Tip1",
              "active": false,
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 40],
                "size": [760, 130]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "PERFECT",
                  "fontSize": 104,
                  "color": "#FFC940",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "hud.tip.perfect"}
              ]
            },
            {
              "name": "Tip2",
              "active": false,
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 40],
                "size": [760, 130]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "MISS",
                  "fontSize": 96,
                  "color": "#FF4D5E",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "hud.tip.miss"}
              ]
            },
            {
              "name": "TxtCombo",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -70],
                "size": [500, 80]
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
          "name": "Charge",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0.5],
            "pos": [0, 250],
            "size": [280, 280]
          },
          "children": [
            {
              "name": "ChargeNode1",
              "rect": {"stretch": true},
              "components": [{"type": "ChargeComponent", "pathSides": 5, "pathRadius": 112}],
              "children": [
                {
                  "name": "Vfx_hole",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [290, 290]
                  },
                  "components": [
                    {"type": "Image", "color": "#33E1FF40", "raycastTarget": false, "sprite": "UI/HUD/ChargePentagon"},
                    {
                      "type": "UIAnimation",
                      "playOnEnable": "Pulse",
                      "clips": {
                        "Pulse": {
                          "duration": 0.8,
                          "loop": true,
                          "tracks": [
                            {
                              "path": "",
                              "property": "scale",
                              "ease": "InOutSine",
                              "keys": [[0, 0.92], [0.4, 1.06], [0.8, 0.92]]
                            }
                          ]
                        }
                      }
                    }
                  ]
                },
                {
                  "name": "Back",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [236, 236]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#00000066",
                      "raycastTarget": false,
                      "sprite": "UI/HUD/ChargePentagon"
                    }
                  ]
                },
                {
                  "name": "ImgFlash",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [250, 250]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF59",
                      "raycastTarget": false,
                      "imageType": "Filled",
                      "fillMethod": "Radial360",
                      "fillOrigin": 2,
                      "fillAmount": 0,
                      "sprite": "UI/HUD/ChargePentagon"
                    }
                  ]
                },
                {
                  "name": "ImgPengtagon",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [224, 224]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#33E1FF",
                      "raycastTarget": false,
                      "imageType": "Filled",
                      "fillMethod": "Radial360",
                      "fillOrigin": 2,
                      "fillAmount": 0,
                      "sprite": "UI/HUD/ChargePentagon"
                    }
                  ]
                },
                {
                  "name": "Core",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [150, 150]
                  },
                  "components": [{"type": "Image", "color": "#1E2447", "raycastTarget": false, "sprite": "UI/HUD/ChargePentagon"}],
                  "children": [
                    {
                      "name": "TxtLabel",
                      "rect": {"stretch": true},
                      "components": [
                        {
                          "type": "Text",
                          "text": "BOOST",
                          "fontSize": 34,
                          "color": "#33E1FF",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        },
                        {"type": "LocalizationText", "key": "hud.charge.boost"}
                      ]
                    }
                  ]
                },
                {
                  "name": "Path",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [0, 0]
                  },
                  "children": [
                    {
                      "name": "Glow",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [44, 44]
                      },
                      "components": [{"type": "Image", "color": "#FFFFFF", "raycastTarget": false, "sprite": "UI/Icon/Star"}]
                    }
                  ]
                }
              ]
            },
            {
              "name": "ChargeNode2",
              "active": false,
              "rect": {"stretch": true},
              "components": [{"type": "ChargeComponent", "pathSides": 5, "pathRadius": 112}],
              "children": [
                {
                  "name": "Vfx_hole",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [290, 290]
                  },
                  "components": [
                    {"type": "Image", "color": "#FF3FA440", "raycastTarget": false, "sprite": "UI/HUD/ChargePentagon"},
                    {
                      "type": "UIAnimation",
                      "playOnEnable": "Pulse",
                      "clips": {
                        "Pulse": {
                          "duration": 0.8,
                          "loop": true,
                          "tracks": [
                            {
                              "path": "",
                              "property": "scale",
                              "ease": "InOutSine",
                              "keys": [[0, 0.92], [0.4, 1.06], [0.8, 0.92]]
                            }
                          ]
                        }
                      }
                    }
                  ]
                },
                {
                  "name": "Back",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [236, 236]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#00000066",
                      "raycastTarget": false,
                      "sprite": "UI/HUD/ChargePentagon"
                    }
                  ]
                },
                {
                  "name": "ImgFlash",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [250, 250]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF59",
                      "raycastTarget": false,
                      "imageType": "Filled",
                      "fillMethod": "Radial360",
                      "fillOrigin": 2,
                      "fillAmount": 0,
                      "sprite": "UI/HUD/ChargePentagon"
                    }
                  ]
                },
                {
                  "name": "ImgPengtagon",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [224, 224]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FF3FA4",
                      "raycastTarget": false,
                      "imageType": "Filled",
                      "fillMethod": "Radial360",
                      "fillOrigin": 2,
                      "fillAmount": 0,
                      "sprite": "UI/HUD/ChargePentagon"
                    }
                  ]
                },
                {
                  "name": "Core",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [150, 150]
                  },
                  "components": [{"type": "Image", "color": "#1E2447", "raycastTarget": false, "sprite": "UI/HUD/ChargePentagon"}],
                  "children": [
                    {
                      "name": "TxtLabel",
                      "rect": {"stretch": true},
                      "components": [
                        {
                          "type": "Text",
                          "text": "BOOST",
                          "fontSize": 34,
                          "color": "#FF3FA4",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        },
                        {"type": "LocalizationText", "key": "hud.charge.boost"}
                      ]
                    }
                  ]
                },
                {
                  "name": "Path",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [0, 0]
                  },
                  "children": [
                    {
                      "name": "Glow",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [44, 44]
                      },
                      "components": [{"type": "Image", "color": "#FFFFFF", "raycastTarget": false, "sprite": "UI/Icon/Star"}]
                    }
                  ]
                }
              ]
            }
          ]
        },
        {"name": "RhythmRoot", "rect": {"stretch": true}},
        {
          "name": "PVP",
          "active": false,
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -400],
            "size": [1060, 240]
          },
          "children": [
            {
              "name": "Bar",
              "rect": {
                "anchorMin": [0.5, 1],
                "anchorMax": [0.5, 1],
                "pivot": [0.5, 1],
                "pos": [0, 0],
                "size": [820, 26]
              },
              "components": [{"type": "Image", "color": "#FFFFFF26", "raycastTarget": false}],
              "children": [
                {
                  "name": "ImgFill",
                  "rect": {"stretch": true},
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FF3FA4",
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
              "name": "Player",
              "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "pos": [0, -40], "size": [460, 150]},
              "children": [
                {
                  "name": "Head",
                  "rect": {
                    "anchorMin": [0, 0.5],
                    "anchorMax": [0, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [60, 0],
                    "size": [130, 130]
                  },
                  "components": [{"type": "Image", "color": "#33E1FF", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "ImgHead",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [118, 118]
                      },
                      "components": [{"type": "Image", "color": "#5A6396", "raycastTarget": false}]
                    }
                  ]
                },
                {
                  "name": "TxtScore",
                  "rect": {
                    "anchorMin": [0, 0.5],
                    "anchorMax": [0, 0.5],
                    "pivot": [0, 0.5],
                    "pos": [150, 0],
                    "size": [240, 90]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "0",
                      "fontSize": 64,
                      "color": "#33E1FF",
                      "alignment": "MiddleLeft",
                      "raycastTarget": false,
                      "bold": true
                    }
                  ]
                },
                {
                  "name": "TxtName",
                  "rect": {
                    "anchorMin": [0, 0.5],
                    "anchorMax": [0, 0.5],
                    "pivot": [0, 0.5],
                    "pos": [150, -56],
                    "size": [300, 46]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "",
                      "fontSize": 34,
                      "color": "#AEB6D9",
                      "alignment": "MiddleLeft",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Competitor",
              "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "pos": [0, -40], "size": [460, 150]},
              "children": [
                {
                  "name": "Head",
                  "rect": {
                    "anchorMin": [1, 0.5],
                    "anchorMax": [1, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [-60, 0],
                    "size": [130, 130]
                  },
                  "components": [{"type": "Image", "color": "#FF4D5E", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "ImgHead",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [118, 118]
                      },
                      "components": [{"type": "Image", "color": "#5A6396", "raycastTarget": false}]
                    }
                  ]
                },
                {
                  "name": "TxtScore",
                  "rect": {
                    "anchorMin": [1, 0.5],
                    "anchorMax": [1, 0.5],
                    "pivot": [1, 0.5],
                    "pos": [-150, 0],
                    "size": [240, 90]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "0",
                      "fontSize": 64,
                      "color": "#FF4D5E",
                      "alignment": "MiddleRight",
                      "raycastTarget": false,
                      "bold": true
                    }
                  ]
                },
                {
                  "name": "TxtName",
                  "rect": {
                    "anchorMin": [1, 0.5],
                    "anchorMax": [1, 0.5],
                    "pivot": [1, 0.5],
                    "pos": [-150, -56],
                    "size": [300, 46]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "",
                      "fontSize": 34,
                      "color": "#AEB6D9",
                      "alignment": "MiddleRight",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "InfiniteTip",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 620],
            "size": [940, 200]
          },
          "components": [
            {"type": "CanvasGroup", "alpha": 0},
            {
              "type": "UIAnimation",
              "clips": {
                "InfiniteTips": {
                  "duration": 3.0,
                  "tracks": [
                    {"path": "", "property": "alpha", "keys": [[0, 0], [0.3, 1], [2.6, 1], [3.0, 0]]},
                    {"path": "", "property": "x", "ease": "OutBack", "keys": [[0, 300], [0.35, 0]]}
                  ]
                }
              }
            }
          ],
          "children": [
            {
              "name": "Image",
              "rect": {"stretch": true},
              "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#242B55E6", "raycastTarget": false}],
              "children": [
                {
                  "name": "TxtNext",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 50],
                    "size": [880, 60]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "",
                      "fontSize": 36,
                      "color": "#AEB6D9",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    },
                    {"type": "LocalizationText", "key": "NextMusic"}
                  ]
                },
                {
                  "name": "TxtInfiniteMusicName",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, -30],
                    "size": [880, 90]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "",
                      "fontSize": 56,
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
      "name": "Menu",
      "rect": {"stretch": true},
      "children": [
        {
          "name": "TopBar",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -60],
            "size": [1125, 180]
          },
          "children": [
            {
              "name": "BtnSetting",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [40, 0],
                "size": [140, 140]
              },
              "components": [
                {"type": "Image", "sprite": "UI/Frame/Button", "imageType": "Sliced", "color": "#2A3163"},
                {"type": "Button", "transition": "Scale", "pressedScale": 0.92}
              ],
              "children": [
                {
                  "name": "Icon",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [100, 100]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "≡",
                      "fontSize": 96,
                      "color": "#AEB6D9",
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
                "anchorMin": [1, 0.5],
                "anchorMax": [1, 0.5],
                "pivot": [1, 0.5],
                "pos": [-40, 0],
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
          "name": "PlayMusic",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -280],
            "size": [760, 96]
          },
          "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#1E2447CC", "raycastTarget": false}, {"type": "PlayMusicComponent"}],
          "children": [
            {
              "name": "Note",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [30, 0],
                "size": [60, 60]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "♬",
                  "fontSize": 52,
                  "color": "#33E1FF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "RollText",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [40, 0],
                "size": [600, 96]
              },
              "components": [{"type": "RectMask2D"}, {"type": "RollTextComponent", "moveSpeed": 200}],
              "children": [
                {
                  "name": "TxtContent",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [600, 96]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "",
                      "fontSize": 46,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "horizontalOverflow": "Overflow"
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "Award",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -400],
            "size": [960, 290]
          },
          "components": [
            {"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#242B55CC", "raycastTarget": false},
            {"type": "AwardComponent", "carYPos": 30, "motoYPos": 10}
          ],
          "children": [
            {
              "name": "TxtTitle",
              "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "pos": [40, -28], "size": [470, 116]},
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 34,
                  "color": "#AEB6D9",
                  "alignment": "UpperLeft",
                  "raycastTarget": false
                },
                {"type": "LocalizationText", "key": "PlaySongReward"}
              ]
            },
            {
              "name": "Awards",
              "rect": {
                "anchorMin": [0, 0],
                "anchorMax": [0, 0],
                "pivot": [0, 0],
                "pos": [40, 44],
                "size": [440, 60]
              },
              "components": [
                {
                  "type": "HorizontalLayoutGroup",
                  "spacing": 10,
                  "childAlignment": "MiddleCenter",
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
                      "active": false,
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
                      "active": false,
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
                      "active": false,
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
                      "active": false,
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
                      "active": false,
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
                  "components": [{"type": "Image", "color": "#2A3163", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "Done",
                      "active": false,
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "color": "#FFC940", "raycastTarget": false}]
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
                  "components": [{"type": "Image", "color": "#2A3163", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "Done",
                      "active": false,
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "color": "#FFC940", "raycastTarget": false}]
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
                  "components": [{"type": "Image", "color": "#2A3163", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "Done",
                      "active": false,
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "color": "#FFC940", "raycastTarget": false}]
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
                  "components": [{"type": "Image", "color": "#2A3163", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "Done",
                      "active": false,
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "color": "#FFC940", "raycastTarget": false}]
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
                  "components": [{"type": "Image", "color": "#2A3163", "raycastTarget": false}],
                  "children": [
                    {
                      "name": "Done",
                      "active": false,
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "color": "#FFC940", "raycastTarget": false}]
                    }
                  ]
                }
              ]
            },
            {
              "name": "ImgVehicle",
              "scale": 0.55,
              "rect": {
                "anchorMin": [1, 0],
                "anchorMax": [1, 0],
                "pivot": [1, 0],
                "pos": [-24, 30],
                "size": [320, 160]
              },
              "components": [{"type": "Image", "color": "#5A6396", "raycastTarget": false, "preserveAspect": true}]
            }
          ]
        },
        {
          "name": "BtnMusicList",
          "rect": {
            "anchorMin": [1, 0.5],
            "anchorMax": [1, 0.5],
            "pivot": [1, 0.5],
            "pos": [-40, 360],
            "size": [190, 190]
          },
          "components": [
            {"type": "Image", "color": "#3C7BFF", "sprite": "UI/Lobby/ButtonFace"},
            {"type": "Button", "transition": "Scale", "pressedScale": 0.92},
            {
              "type": "UITypeControllerEX",
              "oldobj": "Old",
              "bg": "Bg",
              "icon": "Icon",
              "isUpdatePos": true,
              "old": {"position": [-40, 360, 0], "edge": "Right", "inset": 40},
              "new1": {
                "position": [-40, 360, 0],
                "edge": "Right",
                "inset": 40,
                "iconSprite": "UI/Icon/Music"
              },
              "new2": {
                "position": [-40, 420, 0],
                "edge": "Right",
                "inset": 40,
                "iconSprite": "UI/Icon/Disk"
              },
              "new3": {
                "position": [-40, 300, 0],
                "edge": "Right",
                "inset": 40,
                "iconSprite": "UI/Icon/Play"
              },
              "new4": {
                "position": [-40, 360, 0],
                "edge": "Right",
                "inset": 40,
                "iconSprite": "UI/Icon/Star"
              }
            }
          ],
          "children": [
            {
              "name": "Old",
              "rect": {"stretch": true},
              "children": [
                {
                  "name": "Glyph",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 18],
                    "size": [150, 100]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "♪",
                      "fontSize": 72,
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
              "name": "Bg",
              "active": false,
              "rect": {"stretch": true},
              "components": [
                {
                  "type": "Image",
                  "color": "#3C7BFF",
                  "raycastTarget": false,
                  "sprite": "UI/Lobby/ButtonFace"
                }
              ]
            },
            {
              "name": "Icon",
              "active": false,
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 18],
                "size": [110, 110]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF33",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Music"
                }
              ]
            },
            {
              "name": "TxtLabel",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -58],
                "size": [190, 50]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 30,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "MusicList_AllMusic"}
              ]
            }
          ]
        },
        {
          "name": "BtnVehicleSkin",
          "rect": {
            "anchorMin": [1, 0.5],
            "anchorMax": [1, 0.5],
            "pivot": [1, 0.5],
            "pos": [-40, 130],
            "size": [190, 190]
          },
          "components": [
            {"type": "Image", "color": "#FF3FA4", "sprite": "UI/Lobby/ButtonFace"},
            {"type": "Button", "transition": "Scale", "pressedScale": 0.92},
            {
              "type": "UITypeControllerEX",
              "oldobj": "Old",
              "bg": "Bg",
              "icon": "Icon",
              "isUpdatePos": true,
              "old": {"position": [-40, 130, 0], "edge": "Right", "inset": 40},
              "new1": {
                "position": [-40, 130, 0],
                "edge": "Right",
                "inset": 40,
                "iconSprite": "VehicleIcon/VehicleIcon1"
              },
              "new2": {
                "position": [-40, 190, 0],
                "edge": "Right",
                "inset": 40,
                "iconSprite": "VehicleIcon/VehicleIcon1"
              },
              "new3": {
                "position": [-40, 70, 0],
                "edge": "Right",
                "inset": 40,
                "iconSprite": "VehicleIcon/VehicleIcon1"
              },
              "new4": {
                "position": [-40, 130, 0],
                "edge": "Right",
                "inset": 40,
                "iconSprite": "VehicleIcon/VehicleIcon1"
              }
            }
          ],
          "children": [
            {
              "name": "Old",
              "rect": {"stretch": true},
              "children": [
                {
                  "name": "Glyph",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 18],
                    "size": [150, 100]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "★",
                      "fontSize": 72,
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
              "name": "Bg",
              "active": false,
              "rect": {"stretch": true},
              "components": [
                {
                  "type": "Image",
                  "color": "#FF3FA4",
                  "raycastTarget": false,
                  "sprite": "UI/Lobby/ButtonFace"
                }
              ]
            },
            {
              "name": "Icon",
              "active": false,
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 18],
                "size": [168, 84]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF33",
                  "raycastTarget": false,
                  "sprite": "VehicleIcon/VehicleIcon1"
                }
              ]
            },
            {
              "name": "TxtLabel",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -58],
                "size": [190, 50]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "GARAGE",
                  "fontSize": 30,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "lobby.btn.garage"}
              ]
            },
            {
              "name": "FirstShow",
              "active": false,
              "rect": {"stretch": true},
              "components": [
                {
                  "type": "UIAnimation",
                  "clips": {
                    "VehicleSkinBtnFirstShow": {
                      "duration": 1.8,
                      "tracks": [
                        {
                          "path": "Ring",
                          "property": "scale",
                          "ease": "OutSine",
                          "keys": [[0, 1], [0.6, 1.35], [0.61, 1], [1.2, 1.35], [1.21, 1], [1.8, 1.35]]
                        },
                        {
                          "path": "Ring",
                          "property": "alpha",
                          "keys": [[0, 0.9], [0.6, 0], [0.61, 0.9], [1.2, 0], [1.21, 0.9], [1.8, 0]]
                        },
                        {
                          "path": "Bubble",
                          "property": "alpha",
                          "keys": [[0, 0], [0.2, 1], [1.6, 1], [1.8, 0]]
                        }
                      ]
                    }
                  }
                }
              ],
              "children": [
                {
                  "name": "Ring",
                  "rect": {"stretch": true},
                  "components": [{"type": "Image", "color": "#FF3FA400", "raycastTarget": false, "sprite": "UI/Lobby/ButtonRing"}]
                },
                {
                  "name": "Bubble",
                  "rect": {
                    "anchorMin": [0, 0.5],
                    "anchorMax": [0, 0.5],
                    "pivot": [1, 0.5],
                    "pos": [-30, 0],
                    "size": [400, 90]
                  },
                  "components": [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": false}],
                  "children": [
                    {
                      "name": "Bg",
                      "rect": {"stretch": true},
                      "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#1E2447", "raycastTarget": false}]
                    },
                    {
                      "name": "TxtLabel",
                      "rect": {"stretch": true},
                      "components": [
                        {
                          "type": "Text",
                          "text": "",
                          "fontSize": 30,
                          "color": "#FFFFFF",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false
                        },
                        {"type": "LocalizationText", "key": "BtnVehicleSkinShowMsg"}
                      ]
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "BtnInfinite",
          "active": false,
          "rect": {
            "anchorMin": [1, 0.5],
            "anchorMax": [1, 0.5],
            "pivot": [1, 0.5],
            "pos": [-40, -100],
            "size": [190, 190]
          },
          "components": [
            {"type": "Image", "color": "#FFC940", "sprite": "UI/Lobby/ButtonFace"},
            {"type": "Button", "transition": "Scale", "pressedScale": 0.92}
          ],
          "children": [
            {
              "name": "Old",
              "rect": {"stretch": true},
              "children": [
                {
                  "name": "Glyph",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 18],
                    "size": [150, 100]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "∞",
                      "fontSize": 72,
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
              "name": "Bg",
              "active": false,
              "rect": {"stretch": true},
              "components": [
                {
                  "type": "Image",
                  "color": "#FFC940",
                  "raycastTarget": false,
                  "sprite": "UI/Lobby/ButtonFace"
                }
              ]
            },
            {
              "name": "Icon",
              "active": false,
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 18],
                "size": [110, 110]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF33",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Infinity"
                }
              ]
            },
            {
              "name": "TxtLabel",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -58],
                "size": [190, 50]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "INFINITE",
                  "fontSize": 30,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "lobby.btn.infinite"}
              ]
            }
          ]
        },
        {
          "name": "BoxTray",
          "rect": {
            "anchorMin": [0, 0.5],
            "anchorMax": [0, 0.5],
            "pivot": [0, 0.5],
            "pos": [0, 60],
            "size": [260, 560]
          },
          "components": [
            {
              "type": "UIAnimation",
              "clips": {
                "BtnBox_Open": {
                  "duration": 0.3,
                  "tracks": [
                    {"path": "Tray", "property": "x", "ease": "OutBack", "keys": [[0, -240], [0.3, 30]]},
                    {"path": "BtnOpenBox", "property": "active", "keys": [[0, 0]]},
                    {"path": "BtnCloseBox", "property": "active", "keys": [[0, 1]]}
                  ]
                },
                "BtnBox_Close": {
                  "duration": 0.25,
                  "tracks": [
                    {"path": "Tray", "property": "x", "ease": "InBack", "keys": [[0, 30], [0.25, -240]]},
                    {"path": "BtnOpenBox", "property": "active", "keys": [[0, 1]]},
                    {"path": "BtnCloseBox", "property": "active", "keys": [[0, 0]]}
                  ]
                }
              }
            }
          ],
          "children": [
            {
              "name": "Tray",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [-240, 40],
                "size": [190, 420]
              },
              "components": [
                {"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#242B55CC", "raycastTarget": false},
                {
                  "type": "VerticalLayoutGroup",
                  "spacing": 20,
                  "padding": [10, 10, 20, 20],
                  "childAlignment": "MiddleCenter",
                  "childForceExpandWidth": false,
                  "childForceExpandHeight": false
                }
              ],
              "children": [
                {
                  "name": "BtnSign",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [170, 170]
                  },
                  "components": [
                    {"type": "Image", "sprite": "UI/Frame/Button", "imageType": "Sliced", "color": "#2FD37A"},
                    {"type": "Button", "transition": "Scale", "pressedScale": 0.92}
                  ],
                  "children": [
                    {
                      "name": "Glyph",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 14],
                        "size": [150, 100]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "✓",
                          "fontSize": 70,
                          "color": "#FFFFFF",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        }
                      ]
                    },
                    {
                      "name": "TxtLabel",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, -55],
                        "size": [170, 44]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "",
                          "fontSize": 28,
                          "color": "#FFFFFF",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        },
                        {"type": "LocalizationText", "key": "Claim"}
                      ]
                    }
                  ]
                },
                {
                  "name": "BtnPVP",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [170, 170]
                  },
                  "components": [
                    {"type": "Image", "sprite": "UI/Frame/Button", "imageType": "Sliced", "color": "#FF4D5E"},
                    {"type": "Button", "transition": "Scale", "pressedScale": 0.92}
                  ],
                  "children": [
                    {
                      "name": "Glyph",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 14],
                        "size": [150, 100]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "VS",
                          "fontSize": 64,
                          "color": "#FFFFFF",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        },
                        {"type": "LocalizationText", "key": "common.glyph.versus"}
                      ]
                    },
                    {
                      "name": "TxtLabel",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, -55],
                        "size": [170, 44]
                      },
                      "components": [
                        {
                          "type": "Text",
                          "text": "PVP",
                          "fontSize": 28,
                          "color": "#FFFFFF",
                          "alignment": "MiddleCenter",
                          "raycastTarget": false,
                          "bold": true
                        },
                        {"type": "LocalizationText", "key": "lobby.btn.pvp"}
                      ]
                    }
                  ]
                }
              ]
            },
            {
              "name": "BtnOpenBox",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [0, -250],
                "size": [110, 110]
              },
              "components": [
                {"type": "Image", "sprite": "UI/Frame/Button", "imageType": "Sliced", "color": "#2A3163"},
                {"type": "Button", "transition": "Scale", "pressedScale": 0.92}
              ],
              "children": [
                {
                  "name": "TxtLabel",
                  "rect": {"stretch": true},
                  "components": [
                    {
                      "type": "Text",
                      "text": "›",
                      "fontSize": 72,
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
              "name": "BtnCloseBox",
              "active": false,
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [0, -250],
                "size": [110, 110]
              },
              "components": [
                {"type": "Image", "sprite": "UI/Frame/Button", "imageType": "Sliced", "color": "#2A3163"},
                {"type": "Button", "transition": "Scale", "pressedScale": 0.92}
              ],
              "children": [
                {
                  "name": "TxtLabel",
                  "rect": {"stretch": true},
                  "components": [
                    {
                      "type": "Text",
                      "text": "‹",
                      "fontSize": 72,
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
          "name": "ClickStartPlate",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0.5],
            "pos": [0, 640],
            "size": [600, 116]
          },
          "components": [
            {"type": "Image", "color": "#070A18B8", "raycastTarget": false, "sprite": "UI/Frame/Pill", "imageType": "Sliced"}
          ]
        },
        {
          "name": "TxtClickStart",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0.5],
            "pos": [0, 640],
            "size": [900, 100]
          },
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
            {"type": "LocalizationText", "key": "ClickStartGame"},
            {
              "type": "UIAnimation",
              "playOnEnable": "Pulse",
              "clips": {
                "Pulse": {
                  "duration": 1.6,
                  "loop": true,
                  "tracks": [
                    {
                      "path": "",
                      "property": "alpha",
                      "ease": "InOutSine",
                      "keys": [[0, 1], [0.8, 0.6], [1.6, 1]]
                    }
                  ]
                }
              }
            }
          ]
        }
      ]
    },
    {
      "name": "FingerMove",
      "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5], "pos": [0, 470], "size": [700, 220]},
      "components": [
        {
          "type": "UIAnimation",
          "playOnEnable": "Move",
          "clips": {
            "Move": {
              "duration": 2.0,
              "loop": true,
              "tracks": [
                {
                  "path": "Hand",
                  "property": "x",
                  "ease": "InOutSine",
                  "keys": [[0, -220], [1.0, 220], [2.0, -220]]
                }
              ]
            }
          }
        }
      ],
      "children": [
        {
          "name": "Track",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 0],
            "size": [560, 14]
          },
          "components": [{"type": "Image", "sprite": "UI/Frame/Pill", "imageType": "Sliced", "color": "#FFFFFF55", "raycastTarget": false}]
        },
        {
          "name": "ArrowLeft",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [-300, 0],
            "size": [60, 80]
          },
          "components": [
            {
              "type": "Text",
              "text": "‹",
              "fontSize": 80,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "ArrowRight",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [300, 0],
            "size": [60, 80]
          },
          "components": [
            {
              "type": "Text",
              "text": "›",
              "fontSize": 80,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Hand",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -10],
            "size": [96, 96]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FFFFFFCC",
              "raycastTarget": false,
              "sprite": "UI/HUD/Hand"
            }
          ],
          "children": [
            {
              "name": "Core",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [-4, 36],
                "size": [56, 56]
              },
              "components": [{"type": "Image", "color": "#33E1FFCC", "raycastTarget": false, "sprite": "UI/HUD/Spark"}]
            }
          ]
        }
      ]
    },
    {
      "name": "NoviceGuideTip",
      "active": false,
      "rect": {
        "anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5],
        "pivot": [0.5, 0.5],
        "pos": [-1125, 250],
        "size": [940, 320]
      },
      "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "color": "#242B55E6", "raycastTarget": false}],
      "children": [
        {
          "name": "TxtTitle",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 60],
            "size": [880, 100]
          },
          "components": [
            {
              "type": "Text",
              "text": "",
              "fontSize": 60,
              "color": "#FFC940",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {"type": "LocalizationText", "key": "ClickStartGame"}
          ]
        },
        {
          "name": "TxtArrows",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -60],
            "size": [880, 100]
          },
          "components": [
            {
              "type": "Text",
              "text": "← ♪ →",
              "fontSize": 64,
              "color": "#33E1FF",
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
