{
  "name": "AudioOffsetView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "AudioOffsetView",
      "layer": "Top"
    }
  ],
  "children": [
    {
      "name": "BtnClose",
      "rect": {
        "stretch": true
      },
      "components": [
        {
          "type": "Image",
          "color": "#0B0E1AE6"
        },
        {
          "type": "Button",
          "transition": "None"
        }
      ]
    },
    {
      "name": "Main",
      "rect": {
        "anchorMin": [
          0.5,
          0.5
        ],
        "anchorMax": [
          0.5,
          0.5
        ],
        "pivot": [
          0.5,
          0.5
        ],
        "pos": [
          0,
          0
        ],
        "size": [
          940,
          1420
        ]
      },
      "children": [
        {
          "name": "Panel",
          "rect": {
            "stretch": true
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "pixelsPerUnitMultiplier": 0.6,
              "color": "#242B55",
              "raycastTarget": true
            }
          ]
        },
        {
          "name": "Glow",
          "rect": {
            "anchorMin": [
              0.5,
              1
            ],
            "anchorMax": [
              0.5,
              1
            ],
            "pivot": [
              0.5,
              1
            ],
            "pos": [
              0,
              0
            ],
            "size": [
              940,
              8
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Pill",
              "imageType": "Sliced",
              "color": "#33E1FF",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "TxtTitle",
          "rect": {
            "anchorMin": [
              0.5,
              1
            ],
            "anchorMax": [
              0.5,
              1
            ],
            "pivot": [
              0.5,
              1
            ],
            "pos": [
              0,
              -50
            ],
            "size": [
              820,
              120
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "Audio offset",
              "fontSize": 84,
              "color": "#33E1FF",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "setting.row.audiooffset"
            }
          ]
        },
        {
          "name": "TxtDevice",
          "rect": {
            "anchorMin": [
              0.5,
              1
            ],
            "anchorMax": [
              0.5,
              1
            ],
            "pivot": [
              0.5,
              1
            ],
            "pos": [
              0,
              -170
            ],
            "size": [
              820,
              60
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "",
              "fontSize": 38,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": false
            }
          ]
        },
        {
          "name": "BtnMinus",
          "rect": {
            "anchorMin": [
              0.5,
              1
            ],
            "anchorMax": [
              0.5,
              1
            ],
            "pivot": [
              0.5,
              1
            ],
            "pos": [
              -300,
              -262
            ],
            "size": [
              190,
              120
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#4A517A",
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
              "name": "TxtLabel",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Text",
                  "text": "-1 ms",
                  "fontSize": 44,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "setting.offset.minus"
                }
              ]
            }
          ]
        },
        {
          "name": "TxtOffset",
          "rect": {
            "anchorMin": [
              0.5,
              1
            ],
            "anchorMax": [
              0.5,
              1
            ],
            "pivot": [
              0.5,
              1
            ],
            "pos": [
              0,
              -250
            ],
            "size": [
              400,
              144
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "",
              "fontSize": 100,
              "color": "#FFFFFF",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            }
          ]
        },
        {
          "name": "BtnPlus",
          "rect": {
            "anchorMin": [
              0.5,
              1
            ],
            "anchorMax": [
              0.5,
              1
            ],
            "pivot": [
              0.5,
              1
            ],
            "pos": [
              300,
              -262
            ],
            "size": [
              190,
              120
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#4A517A",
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
              "name": "TxtLabel",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Text",
                  "text": "+1 ms",
                  "fontSize": 44,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "setting.offset.plus"
                }
              ]
            }
          ]
        },
        {
          "name": "TxtCaption",
          "rect": {
            "anchorMin": [
              0.5,
              1
            ],
            "anchorMax": [
              0.5,
              1
            ],
            "pivot": [
              0.5,
              1
            ],
            "pos": [
              0,
              -400
            ],
            "size": [
              820,
              56
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "Offset for this output",
              "fontSize": 36,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": false
            },
            {
              "type": "LocalizationText",
              "key": "setting.offset.caption"
            }
          ]
        },
        {
          "name": "Divider",
          "rect": {
            "anchorMin": [
              0.5,
              1
            ],
            "anchorMax": [
              0.5,
              1
            ],
            "pivot": [
              0.5,
              1
            ],
            "pos": [
              0,
              -484
            ],
            "size": [
              820,
              4
            ]
          },
          "components": [
            {
              "type": "Image",
              "color": "#33E1FF40",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "TxtInfo",
          "rect": {
            "anchorMin": [
              0.5,
              1
            ],
            "anchorMax": [
              0.5,
              1
            ],
            "pivot": [
              0.5,
              1
            ],
            "pos": [
              0,
              -510
            ],
            "size": [
              820,
              190
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "",
              "fontSize": 40,
              "color": "#FFFFFF",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": false
            }
          ]
        },
        {
          "name": "Beats",
          "rect": {
            "anchorMin": [
              0.5,
              1
            ],
            "anchorMax": [
              0.5,
              1
            ],
            "pivot": [
              0.5,
              1
            ],
            "pos": [
              0,
              -728
            ],
            "size": [
              788,
              38
            ]
          },
          "children": [
            {
              "name": "Beat1",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  -375.0,
                  0
                ],
                "size": [
                  38,
                  38
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#4A517A",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Beat2",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  -325.0,
                  0
                ],
                "size": [
                  38,
                  38
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#4A517A",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Beat3",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  -275.0,
                  0
                ],
                "size": [
                  38,
                  38
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#4A517A",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Beat4",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  -225.0,
                  0
                ],
                "size": [
                  38,
                  38
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#4A517A",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Beat5",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  -175.0,
                  0
                ],
                "size": [
                  38,
                  38
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#4A517A",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Beat6",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  -125.0,
                  0
                ],
                "size": [
                  38,
                  38
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#4A517A",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Beat7",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  -75.0,
                  0
                ],
                "size": [
                  38,
                  38
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#4A517A",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Beat8",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  -25.0,
                  0
                ],
                "size": [
                  38,
                  38
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#4A517A",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Beat9",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  25.0,
                  0
                ],
                "size": [
                  38,
                  38
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#4A517A",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Beat10",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  75.0,
                  0
                ],
                "size": [
                  38,
                  38
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#4A517A",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Beat11",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  125.0,
                  0
                ],
                "size": [
                  38,
                  38
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#4A517A",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Beat12",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  175.0,
                  0
                ],
                "size": [
                  38,
                  38
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#4A517A",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Beat13",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  225.0,
                  0
                ],
                "size": [
                  38,
                  38
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#4A517A",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Beat14",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  275.0,
                  0
                ],
                "size": [
                  38,
                  38
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#4A517A",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Beat15",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  325.0,
                  0
                ],
                "size": [
                  38,
                  38
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#4A517A",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Beat16",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  375.0,
                  0
                ],
                "size": [
                  38,
                  38
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#4A517A",
                  "raycastTarget": false
                }
              ]
            }
          ]
        },
        {
          "name": "Pad",
          "rect": {
            "anchorMin": [
              0.5,
              1
            ],
            "anchorMax": [
              0.5,
              1
            ],
            "pivot": [
              0.5,
              1
            ],
            "pos": [
              0,
              -810
            ],
            "size": [
              820,
              540
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "color": "#303972",
              "raycastTarget": true
            }
          ],
          "children": [
            {
              "name": "Ring",
              "rect": {
                "anchorMin": [
                  0,
                  0
                ],
                "anchorMax": [
                  1,
                  0
                ],
                "pivot": [
                  0.5,
                  0
                ],
                "pos": [
                  0,
                  0
                ],
                "size": [-48, 10]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#33E1FF",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Shine",
              "rect": {
                "anchorMin": [
                  0.5,
                  1
                ],
                "anchorMax": [
                  0.5,
                  1
                ],
                "pivot": [
                  0.5,
                  1
                ],
                "pos": [
                  0,
                  0
                ],
                "size": [
                  820,
                  6
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#FFFFFF30",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "TxtPad",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  0,
                  30
                ],
                "size": [
                  780,
                  200
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "TAP TO START",
                  "fontSize": 92,
                  "color": "#33E1FF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "setting.offset.start"
                }
              ]
            },
            {
              "name": "TxtPadHint",
              "rect": {
                "anchorMin": [
                  0.5,
                  0
                ],
                "anchorMax": [
                  0.5,
                  0
                ],
                "pivot": [
                  0.5,
                  0
                ],
                "pos": [
                  0,
                  60
                ],
                "size": [
                  780,
                  70
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "Touch, click or press space",
                  "fontSize": 36,
                  "color": "#AEB6D9",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": false
                },
                {
                  "type": "LocalizationText",
                  "key": "setting.offset.padhint"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnCloseCorner",
          "rect": {
            "anchorMin": [
              1,
              1
            ],
            "anchorMax": [
              1,
              1
            ],
            "pivot": [
              1,
              1
            ],
            "pos": [
              -30,
              -30
            ],
            "size": [
              110,
              110
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#4A517A",
              "raycastTarget": true
            },
            {
              "type": "Button",
              "transition": "Scale",
              "pressedScale": 0.9
            }
          ],
          "children": [
            {
              "name": "Icon",
              "rect": {
                "anchorMin": [
                  0.5,
                  0.5
                ],
                "anchorMax": [
                  0.5,
                  0.5
                ],
                "pivot": [
                  0.5,
                  0.5
                ],
                "pos": [
                  0,
                  0
                ],
                "size": [
                  60,
                  60
                ]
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
