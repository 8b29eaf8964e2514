{
  "name": "AdjustBeatsView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "AdjustBeatsView",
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
          "color": "#0B0E1AE6",
          "raycastTarget": true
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
          1000,
          1800
        ]
      },
      "children": [
        {
          "name": "Glow",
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
              18
            ],
            "size": [
              1036,
              1836
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "pixelsPerUnitMultiplier": 0.5,
              "color": "#FF3C8E22",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Edge",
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
              4
            ],
            "size": [
              1008,
              1808
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "pixelsPerUnitMultiplier": 0.55,
              "color": "#FF3C8E",
              "raycastTarget": false
            }
          ]
        },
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
              "color": "#181D3D",
              "raycastTarget": true
            }
          ]
        },
        {
          "name": "TxtHeading",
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
              900,
              90
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "ADJUST BEATS",
              "fontSize": 72,
              "color": "#FF3C8E",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "mymusic.adjust.title"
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
              -150
            ],
            "size": [
              900,
              70
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "",
              "fontSize": 48,
              "color": "#FFFFFF",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": false
            }
          ]
        },
        {
          "name": "TxtHint",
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
              -230
            ],
            "size": [
              900,
              100
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "Play, then tap along for 8 beats or nudge the clicks onto the beat",
              "fontSize": 36,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": false
            },
            {
              "type": "LocalizationText",
              "key": "mymusic.adjust.hint"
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
              -330
            ],
            "size": [
              900,
              120
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "",
              "fontSize": 110,
              "color": "#33E1FF",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            }
          ]
        },
        {
          "name": "TxtBpm",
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
              -458
            ],
            "size": [
              900,
              48
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "",
              "fontSize": 34,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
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
              -514
            ],
            "size": [
              900,
              70
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "",
              "fontSize": 38,
              "color": "#FFCF5C",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": false
            }
          ]
        },
        {
          "name": "BtnPlay",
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
              -600
            ],
            "size": [
              860,
              150
            ]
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
                  -8
                ],
                "size": [
                  832,
                  51.00000000000001
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#FFFFFF22",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Label",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Text",
                  "text": "PLAY",
                  "fontSize": 64,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "mymusic.adjust.play"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnEarlier",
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
              -220,
              -776
            ],
            "size": [
              420,
              140
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#2A3160",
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
                  -8
                ],
                "size": [
                  392,
                  47.6
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#FFFFFF22",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Label",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Text",
                  "text": "EARLIER -5 ms",
                  "fontSize": 44,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "mymusic.adjust.earlier"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnLater",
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
              220,
              -776
            ],
            "size": [
              420,
              140
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#2A3160",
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
                  -8
                ],
                "size": [
                  392,
                  47.6
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#FFFFFF22",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Label",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Text",
                  "text": "LATER +5 ms",
                  "fontSize": 44,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "mymusic.adjust.later"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnHalf",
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
              -220,
              -934
            ],
            "size": [
              420,
              140
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#2A3160",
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
                  -8
                ],
                "size": [
                  392,
                  47.6
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#FFFFFF22",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Label",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Text",
                  "text": "HALF TEMPO",
                  "fontSize": 46,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "mymusic.adjust.half"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnDouble",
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
              220,
              -934
            ],
            "size": [
              420,
              140
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#2A3160",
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
                  -8
                ],
                "size": [
                  392,
                  47.6
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#FFFFFF22",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Label",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Text",
                  "text": "DOUBLE TEMPO",
                  "fontSize": 46,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "mymusic.adjust.double"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnTap",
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
              -1098
            ],
            "size": [
              860,
              400
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#FF3C8E",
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
                  -8
                ],
                "size": [
                  832,
                  136.0
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#FFFFFF22",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Flash",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Label",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Text",
                  "text": "TAP",
                  "fontSize": 96,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "mymusic.adjust.tap"
                }
              ]
            },
            {
              "name": "Dots",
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
                  40
                ],
                "size": [
                  512,
                  16
                ]
              },
              "children": [
                {
                  "name": "Dot1",
                  "rect": {
                    "anchorMin": [
                      0,
                      0.5
                    ],
                    "anchorMax": [
                      0,
                      0.5
                    ],
                    "pivot": [
                      0.5,
                      0.5
                    ],
                    "pos": [
                      32,
                      0
                    ],
                    "size": [
                      52,
                      16
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#FFFFFF47",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Dot2",
                  "rect": {
                    "anchorMin": [
                      0,
                      0.5
                    ],
                    "anchorMax": [
                      0,
                      0.5
                    ],
                    "pivot": [
                      0.5,
                      0.5
                    ],
                    "pos": [
                      96,
                      0
                    ],
                    "size": [
                      52,
                      16
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#FFFFFF47",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Dot3",
                  "rect": {
                    "anchorMin": [
                      0,
                      0.5
                    ],
                    "anchorMax": [
                      0,
                      0.5
                    ],
                    "pivot": [
                      0.5,
                      0.5
                    ],
                    "pos": [
                      160,
                      0
                    ],
                    "size": [
                      52,
                      16
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#FFFFFF47",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Dot4",
                  "rect": {
                    "anchorMin": [
                      0,
                      0.5
                    ],
                    "anchorMax": [
                      0,
                      0.5
                    ],
                    "pivot": [
                      0.5,
                      0.5
                    ],
                    "pos": [
                      224,
                      0
                    ],
                    "size": [
                      52,
                      16
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#FFFFFF47",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Dot5",
                  "rect": {
                    "anchorMin": [
                      0,
                      0.5
                    ],
                    "anchorMax": [
                      0,
                      0.5
                    ],
                    "pivot": [
                      0.5,
                      0.5
                    ],
                    "pos": [
                      288,
                      0
                    ],
                    "size": [
                      52,
                      16
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#FFFFFF47",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Dot6",
                  "rect": {
                    "anchorMin": [
                      0,
                      0.5
                    ],
                    "anchorMax": [
                      0,
                      0.5
                    ],
                    "pivot": [
                      0.5,
                      0.5
                    ],
                    "pos": [
                      352,
                      0
                    ],
                    "size": [
                      52,
                      16
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#FFFFFF47",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Dot7",
                  "rect": {
                    "anchorMin": [
                      0,
                      0.5
                    ],
                    "anchorMax": [
                      0,
                      0.5
                    ],
                    "pivot": [
                      0.5,
                      0.5
                    ],
                    "pos": [
                      416,
                      0
                    ],
                    "size": [
                      52,
                      16
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#FFFFFF47",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Dot8",
                  "rect": {
                    "anchorMin": [
                      0,
                      0.5
                    ],
                    "anchorMax": [
                      0,
                      0.5
                    ],
                    "pivot": [
                      0.5,
                      0.5
                    ],
                    "pos": [
                      480,
                      0
                    ],
                    "size": [
                      52,
                      16
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#FFFFFF47",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "BtnSave",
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
              -220,
              -1556
            ],
            "size": [
              420,
              150
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#00C8A0",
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
                  -8
                ],
                "size": [
                  392,
                  51.00000000000001
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#FFFFFF22",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Label",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Text",
                  "text": "SAVE",
                  "fontSize": 60,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "mymusic.adjust.save"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnClose",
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
              220,
              -1556
            ],
            "size": [
              420,
              150
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#3A3F5C",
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
                  -8
                ],
                "size": [
                  392,
                  51.00000000000001
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#FFFFFF22",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Label",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Text",
                  "text": "CANCEL",
                  "fontSize": 60,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "mymusic.adjust.cancel"
                }
              ]
            }
          ]
        }
      ]
    }
  ]
}