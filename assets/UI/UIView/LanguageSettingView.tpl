{
  "name": "LanguageSettingView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "LanguageSettingView",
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
          900,
          900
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
              900,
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
              "text": "Select Language",
              "fontSize": 84,
              "color": "#33E1FF",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "Setting_SelectLanguage"
            }
          ]
        },
        {
          "name": "Toggles",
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
              760,
              450
            ]
          },
          "components": [
            {
              "type": "ToggleGroup"
            }
          ],
          "children": [
            {
              "name": "ZH",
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
                  760,
                  130
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Panel",
                  "imageType": "Sliced",
                  "color": "#303972"
                },
                {
                  "type": "Toggle",
                  "isOn": false,
                  "graphic": "Main/Toggles/ZH/Check",
                  "group": "Main/Toggles"
                }
              ],
              "children": [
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
                      60,
                      0
                    ],
                    "size": [
                      560,
                      110
                    ]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "简体中文",
                      "fontSize": 52,
                      "color": "#FFFFFF",
                      "alignment": "MiddleLeft",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "setting.language.zh"
                    }
                  ]
                },
                {
                  "name": "Check",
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
                      72,
                      72
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#2FD37A",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Check"
                    }
                  ]
                }
              ]
            },
            {
              "name": "TC",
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
                  -160
                ],
                "size": [
                  760,
                  130
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Panel",
                  "imageType": "Sliced",
                  "color": "#303972"
                },
                {
                  "type": "Toggle",
                  "isOn": false,
                  "graphic": "Main/Toggles/TC/Check",
                  "group": "Main/Toggles"
                }
              ],
              "children": [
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
                      60,
                      0
                    ],
                    "size": [
                      560,
                      110
                    ]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "繁體中文",
                      "fontSize": 52,
                      "color": "#FFFFFF",
                      "alignment": "MiddleLeft",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "setting.language.tc"
                    }
                  ]
                },
                {
                  "name": "Check",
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
                      72,
                      72
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#2FD37A",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Check"
                    }
                  ]
                }
              ]
            },
            {
              "name": "EN",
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
                  -320
                ],
                "size": [
                  760,
                  130
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Panel",
                  "imageType": "Sliced",
                  "color": "#303972"
                },
                {
                  "type": "Toggle",
                  "isOn": false,
                  "graphic": "Main/Toggles/EN/Check",
                  "group": "Main/Toggles"
                }
              ],
              "children": [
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
                      60,
                      0
                    ],
                    "size": [
                      560,
                      110
                    ]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "English",
                      "fontSize": 52,
                      "color": "#FFFFFF",
                      "alignment": "MiddleLeft",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "setting.language.en"
                    }
                  ]
                },
                {
                  "name": "Check",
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
                      72,
                      72
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#2FD37A",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Check"
                    }
                  ]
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
              0,
              60
            ],
            "size": [
              480,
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
    }
  ]
}
