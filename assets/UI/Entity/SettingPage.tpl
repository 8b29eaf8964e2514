{
  "name": "SettingPage",
  "rect": {
    "stretch": true
  },
  "children": [
    {
      "name": "Rows",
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
          900,
          1428
        ]
      },
      "children": [
        {
          "name": "HeadAudio",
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
              900,
              72
            ]
          },
          "children": [
            {
              "name": "Bar",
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
                  0,
                  0.5
                ],
                "pos": [
                  8,
                  0
                ],
                "size": [
                  8,
                  34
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
                  0,
                  0.5
                ],
                "anchorMax": [
                  0,
                  0.5
                ],
                "pivot": [
                  0,
                  0.5
                ],
                "pos": [
                  32,
                  0
                ],
                "size": [
                  860,
                  72
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "AUDIO",
                  "fontSize": 36,
                  "color": "#8C96CC",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "setting.group.audio"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnMusic",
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
              900,
              136
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "color": "#2C366E"
            },
            {
              "type": "Button",
              "transition": "Scale",
              "pressedScale": 0.97
            }
          ],
          "children": [
            {
              "name": "Icon",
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
                  0,
                  0.5
                ],
                "pos": [
                  50,
                  0
                ],
                "size": [
                  72,
                  72
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#33E1FF",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Music"
                }
              ]
            },
            {
              "name": "TxtLabel",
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
                  0,
                  0.5
                ],
                "pos": [
                  150,
                  0
                ],
                "size": [
                  600,
                  120
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "Music & Sound",
                  "fontSize": 48,
                  "color": "#FFFFFF",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "Setting_Music"
                }
              ]
            },
            {
              "name": "Chevron",
              "rect": {
                "anchorMin": [
                  1,
                  0.5
                ],
                "anchorMax": [
                  1,
                  0.5
                ],
                "pivot": [
                  1,
                  0.5
                ],
                "pos": [
                  -50,
                  0
                ],
                "size": [
                  56,
                  56
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#AEB6D9",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/ArrowRight"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnAudioOffset",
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
              -750
            ],
            "size": [
              900,
              136
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "color": "#2C366E"
            },
            {
              "type": "Button",
              "transition": "Scale",
              "pressedScale": 0.97
            }
          ],
          "children": [
            {
              "name": "Icon",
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
                  0,
                  0.5
                ],
                "pos": [
                  50,
                  0
                ],
                "size": [
                  72,
                  72
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#33E1FF",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Sound"
                }
              ]
            },
            {
              "name": "TxtLabel",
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
                  0,
                  0.5
                ],
                "pos": [
                  150,
                  0
                ],
                "size": [
                  600,
                  120
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "Audio offset",
                  "fontSize": 48,
                  "color": "#FFFFFF",
                  "alignment": "MiddleLeft",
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
              "name": "Chevron",
              "rect": {
                "anchorMin": [
                  1,
                  0.5
                ],
                "anchorMax": [
                  1,
                  0.5
                ],
                "pivot": [
                  1,
                  0.5
                ],
                "pos": [
                  -50,
                  0
                ],
                "size": [
                  56,
                  56
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#AEB6D9",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/ArrowRight"
                }
              ]
            }
          ]
        },
        {
          "name": "HeadControls",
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
              900,
              72
            ]
          },
          "children": [
            {
              "name": "Bar",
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
                  0,
                  0.5
                ],
                "pos": [
                  8,
                  0
                ],
                "size": [
                  8,
                  34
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
                  0,
                  0.5
                ],
                "anchorMax": [
                  0,
                  0.5
                ],
                "pivot": [
                  0,
                  0.5
                ],
                "pos": [
                  32,
                  0
                ],
                "size": [
                  860,
                  72
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "CONTROLS",
                  "fontSize": 36,
                  "color": "#8C96CC",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "setting.group.controls"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnSensitivity",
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
              136
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "color": "#2C366E"
            },
            {
              "type": "Button",
              "transition": "Scale",
              "pressedScale": 0.97
            }
          ],
          "children": [
            {
              "name": "Icon",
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
                  0,
                  0.5
                ],
                "pos": [
                  50,
                  0
                ],
                "size": [
                  72,
                  72
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#33E1FF",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Steer"
                }
              ]
            },
            {
              "name": "TxtLabel",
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
                  0,
                  0.5
                ],
                "pos": [
                  150,
                  0
                ],
                "size": [
                  600,
                  120
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "Sensitivity",
                  "fontSize": 48,
                  "color": "#FFFFFF",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "Setting_Sensitivity"
                }
              ]
            },
            {
              "name": "Chevron",
              "rect": {
                "anchorMin": [
                  1,
                  0.5
                ],
                "anchorMax": [
                  1,
                  0.5
                ],
                "pivot": [
                  1,
                  0.5
                ],
                "pos": [
                  -50,
                  0
                ],
                "size": [
                  56,
                  56
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#AEB6D9",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/ArrowRight"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnVibrate",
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
              -300
            ],
            "size": [
              900,
              136
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "color": "#2C366E"
            },
            {
              "type": "Button",
              "transition": "Scale",
              "pressedScale": 0.97
            }
          ],
          "children": [
            {
              "name": "Icon",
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
                  0,
                  0.5
                ],
                "pos": [
                  50,
                  0
                ],
                "size": [
                  72,
                  72
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#33E1FF",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Vibrate"
                }
              ]
            },
            {
              "name": "TxtLabel",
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
                  0,
                  0.5
                ],
                "pos": [
                  150,
                  0
                ],
                "size": [
                  460,
                  120
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "Vibration",
                  "fontSize": 48,
                  "color": "#FFFFFF",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "Setting_Vibrate"
                }
              ]
            },
            {
              "name": "Switch",
              "rect": {
                "anchorMin": [
                  1,
                  0.5
                ],
                "anchorMax": [
                  1,
                  0.5
                ],
                "pivot": [
                  1,
                  0.5
                ],
                "pos": [
                  -50,
                  0
                ],
                "size": [
                  220,
                  96
                ]
              },
              "children": [
                {
                  "name": "ObjVibrateA",
                  "rect": {
                    "stretch": true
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
                  "name": "ObjVibrateB",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#2FD37A",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "VibrateHandler",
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
                      60,
                      0
                    ],
                    "size": [
                      84,
                      84
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#FFFFFF",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "BtnReducedFlash",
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
              -450
            ],
            "size": [
              900,
              136
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "color": "#2C366E"
            },
            {
              "type": "Button",
              "transition": "Scale",
              "pressedScale": 0.97
            }
          ],
          "children": [
            {
              "name": "Icon",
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
                  0,
                  0.5
                ],
                "pos": [
                  50,
                  0
                ],
                "size": [
                  72,
                  72
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#33E1FF",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Flash"
                }
              ]
            },
            {
              "name": "TxtLabel",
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
                  0,
                  0.5
                ],
                "pos": [
                  150,
                  0
                ],
                "size": [
                  460,
                  120
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "Reduced flashing",
                  "fontSize": 48,
                  "color": "#FFFFFF",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "setting.row.reducedflash"
                }
              ]
            },
            {
              "name": "Switch",
              "rect": {
                "anchorMin": [
                  1,
                  0.5
                ],
                "anchorMax": [
                  1,
                  0.5
                ],
                "pivot": [
                  1,
                  0.5
                ],
                "pos": [
                  -50,
                  0
                ],
                "size": [
                  220,
                  96
                ]
              },
              "children": [
                {
                  "name": "ObjFlashA",
                  "rect": {
                    "stretch": true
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
                  "name": "ObjFlashB",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#2FD37A",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "FlashHandler",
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
                      60,
                      0
                    ],
                    "size": [
                      84,
                      84
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#FFFFFF",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "HeadGeneral",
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
              900,
              72
            ]
          },
          "children": [
            {
              "name": "Bar",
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
                  0,
                  0.5
                ],
                "pos": [
                  8,
                  0
                ],
                "size": [
                  8,
                  34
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
                  0,
                  0.5
                ],
                "anchorMax": [
                  0,
                  0.5
                ],
                "pivot": [
                  0,
                  0.5
                ],
                "pos": [
                  32,
                  0
                ],
                "size": [
                  860,
                  72
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "GENERAL",
                  "fontSize": 36,
                  "color": "#8C96CC",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "setting.group.general"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnLanguage",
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
              900,
              136
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "color": "#2C366E"
            },
            {
              "type": "Button",
              "transition": "Scale",
              "pressedScale": 0.97
            }
          ],
          "children": [
            {
              "name": "Icon",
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
                  0,
                  0.5
                ],
                "pos": [
                  50,
                  0
                ],
                "size": [
                  72,
                  72
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#33E1FF",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Globe"
                }
              ]
            },
            {
              "name": "TxtLabel",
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
                  0,
                  0.5
                ],
                "pos": [
                  150,
                  0
                ],
                "size": [
                  300,
                  120
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "Language",
                  "fontSize": 48,
                  "color": "#FFFFFF",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "Setting_Language"
                }
              ]
            },
            {
              "name": "Chevron",
              "rect": {
                "anchorMin": [
                  1,
                  0.5
                ],
                "anchorMax": [
                  1,
                  0.5
                ],
                "pivot": [
                  1,
                  0.5
                ],
                "pos": [
                  -50,
                  0
                ],
                "size": [
                  56,
                  56
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#AEB6D9",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/ArrowRight"
                }
              ]
            },
            {
              "name": "TxtCurrent",
              "rect": {
                "anchorMin": [
                  1,
                  0.5
                ],
                "anchorMax": [
                  1,
                  0.5
                ],
                "pivot": [
                  1,
                  0.5
                ],
                "pos": [
                  -120,
                  0
                ],
                "size": [
                  320,
                  110
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "English",
                  "fontSize": 44,
                  "color": "#AEB6D9",
                  "alignment": "MiddleRight",
                  "raycastTarget": false
                },
                {
                  "type": "LocalizationText",
                  "key": "CurrentLanguage"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnRate",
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
              -900
            ],
            "size": [
              900,
              136
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "color": "#2C366E"
            },
            {
              "type": "Button",
              "transition": "Scale",
              "pressedScale": 0.97
            }
          ],
          "children": [
            {
              "name": "Icon",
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
                  0,
                  0.5
                ],
                "pos": [
                  50,
                  0
                ],
                "size": [
                  72,
                  72
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFD34D",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Star"
                }
              ]
            },
            {
              "name": "TxtLabel",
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
                  0,
                  0.5
                ],
                "pos": [
                  150,
                  0
                ],
                "size": [
                  600,
                  120
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "Rate Us",
                  "fontSize": 48,
                  "color": "#FFFFFF",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "Setting_Rate"
                }
              ]
            },
            {
              "name": "Chevron",
              "rect": {
                "anchorMin": [
                  1,
                  0.5
                ],
                "anchorMax": [
                  1,
                  0.5
                ],
                "pivot": [
                  1,
                  0.5
                ],
                "pos": [
                  -50,
                  0
                ],
                "size": [
                  56,
                  56
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#AEB6D9",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/ArrowRight"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnAboutUs",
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
              -1050
            ],
            "size": [
              900,
              136
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "color": "#2C366E"
            },
            {
              "type": "Button",
              "transition": "Scale",
              "pressedScale": 0.97
            }
          ],
          "children": [
            {
              "name": "Icon",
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
                  0,
                  0.5
                ],
                "pos": [
                  50,
                  0
                ],
                "size": [
                  72,
                  72
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#33E1FF",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Info"
                }
              ]
            },
            {
              "name": "TxtLabel",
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
                  0,
                  0.5
                ],
                "pos": [
                  150,
                  0
                ],
                "size": [
                  600,
                  120
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "About Us",
                  "fontSize": 48,
                  "color": "#FFFFFF",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "Setting_AboutUs"
                }
              ]
            },
            {
              "name": "Chevron",
              "rect": {
                "anchorMin": [
                  1,
                  0.5
                ],
                "anchorMax": [
                  1,
                  0.5
                ],
                "pivot": [
                  1,
                  0.5
                ],
                "pos": [
                  -50,
                  0
                ],
                "size": [
                  56,
                  56
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#AEB6D9",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/ArrowRight"
                }
              ]
            }
          ]
        }
      ]
    }
  ]
}
