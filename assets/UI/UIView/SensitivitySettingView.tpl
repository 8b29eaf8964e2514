{
  "name": "SensitivitySettingView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "SensitivitySettingView",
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
          820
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
              "text": "Sensitivity",
              "fontSize": 84,
              "color": "#33E1FF",
              "alignment": "MiddleCenter",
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
          "name": "TxtValue",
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
              -180
            ],
            "size": [
              600,
              120
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "3.00",
              "fontSize": 96,
              "color": "#FFFFFF",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            }
          ]
        },
        {
          "name": "Slider",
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
              820,
              70
            ]
          },
          "components": [
            {
              "type": "Image",
              "color": "#00000000"
            },
            {
              "type": "Slider",
              "value": 0.5,
              "fillRect": "Main/Slider/Track/Fill",
              "handleRect": "Main/Slider/HandleArea/Handle"
            }
          ],
          "children": [
            {
              "name": "Track",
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
                  820,
                  22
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
              ],
              "children": [
                {
                  "name": "Fill",
                  "rect": {
                    "stretch": true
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
                }
              ]
            },
            {
              "name": "HandleArea",
              "rect": {
                "stretch": true
              },
              "children": [
                {
                  "name": "Handle",
                  "rect": {
                    "size": [
                      70,
                      70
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
          "name": "TxtSlow",
          "rect": {
            "anchorMin": [
              0,
              1
            ],
            "anchorMax": [
              0,
              1
            ],
            "pivot": [
              0,
              1
            ],
            "pos": [
              60,
              -420
            ],
            "size": [
              300,
              60
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "Slow",
              "fontSize": 40,
              "color": "#AEB6D9",
              "alignment": "MiddleLeft",
              "raycastTarget": false
            },
            {
              "type": "LocalizationText",
              "key": "Setting_Slow"
            }
          ]
        },
        {
          "name": "TxtFast",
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
              -60,
              -420
            ],
            "size": [
              300,
              60
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "Fast",
              "fontSize": 40,
              "color": "#AEB6D9",
              "alignment": "MiddleRight",
              "raycastTarget": false
            },
            {
              "type": "LocalizationText",
              "key": "Setting_Fast"
            }
          ]
        },
        {
          "name": "BtnReset",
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
              440,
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
                  "text": "Reset",
                  "fontSize": 52,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "Setting_Reset"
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
              "color": "#4A517A"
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
