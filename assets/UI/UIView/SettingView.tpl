{
  "name": "SettingView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "SettingView",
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
          "color": "#0B0E1AE6"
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
          980,
          1930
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
              "raycastTarget": false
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
              980,
              8
            ]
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
              "text": "SETTINGS",
              "fontSize": 84,
              "color": "#33E1FF",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "setting.title"
            }
          ]
        },
        {
          "name": "SettingPage",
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
              -200
            ],
            "size": [
              900,
              1428
            ]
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
              210
            ],
            "size": [
              800,
              60
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "",
              "fontSize": 36,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "BtnDebug",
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
              200
            ],
            "size": [
              400,
              80
            ]
          },
          "components": [
            {
              "type": "Image",
              "color": "#00000000"
            },
            {
              "type": "Button",
              "transition": "None"
            }
          ]
        },
        {
          "name": "BtnReturn",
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
              520,
              120
            ]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#3C7BFF"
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
                  "text": "OK",
                  "fontSize": 56,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "Confirm"
                }
              ]
            }
          ]
        }
      ]
    },
    {
      "name": "DebugPanel",
      "rect": {
        "stretch": true
      },
      "children": [
        {
          "name": "ImgBG",
          "rect": {
            "stretch": true
          },
          "components": [
            {
              "type": "Image",
              "color": "#000000CC"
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
              860,
              620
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
                  "raycastTarget": false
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
                  860,
                  8
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FF3DAE",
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
                  780,
                  100
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "DEVELOPER MODE",
                  "fontSize": 64,
                  "color": "#FF3DAE",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "setting.debug.title"
                }
              ]
            },
            {
              "name": "PassInput",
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
                  20
                ],
                "size": [
                  700,
                  130
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Panel",
                  "imageType": "Sliced",
                  "pixelsPerUnitMultiplier": 2,
                  "color": "#0D111F"
                },
                {
                  "type": "InputField",
                  "contentType": "Password",
                  "characterLimit": 64,
                  "textComponent": "DebugPanel/Main/PassInput/Text",
                  "placeholder": "DebugPanel/Main/PassInput/Placeholder"
                }
              ],
              "children": [
                {
                  "name": "Text",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "",
                      "fontSize": 52,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Placeholder",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "Pass phrase",
                      "fontSize": 44,
                      "color": "#4A517A",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    },
                    {
                      "type": "LocalizationText",
                      "key": "setting.debug.placeholder"
                    }
                  ]
                }
              ]
            },
            {
              "name": "BtnConfirm",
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
                  170,
                  50
                ],
                "size": [
                  280,
                  120
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Button",
                  "imageType": "Sliced",
                  "color": "#2FD37A"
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
                      "text": "OK",
                      "fontSize": 52,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "Confirm"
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
                  -170,
                  50
                ],
                "size": [
                  280,
                  120
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Button",
                  "imageType": "Sliced",
                  "color": "#4A517A"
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
                      "text": "No",
                      "fontSize": 52,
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
    }
  ]
}
