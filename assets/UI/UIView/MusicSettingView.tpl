{
  "name": "MusicSettingView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "MusicSettingView",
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
          760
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
              "text": "Music & Sound",
              "fontSize": 84,
              "color": "#33E1FF",
              "alignment": "MiddleCenter",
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
          "name": "Music",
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
              820,
              220
            ]
          },
          "children": [
            {
              "name": "Icon",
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
                  0,
                  -20
                ],
                "size": [
                  64,
                  64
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
                  90,
                  -12
                ],
                "size": [
                  600,
                  80
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "Music",
                  "fontSize": 48,
                  "color": "#FFFFFF",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "Music"
                }
              ]
            },
            {
              "name": "Slider",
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
                  30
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
                  "value": 1,
                  "fillRect": "Main/Music/Slider/Track/Fill",
                  "handleRect": "Main/Music/Slider/HandleArea/Handle"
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
            }
          ]
        },
        {
          "name": "Sound",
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
              -440
            ],
            "size": [
              820,
              220
            ]
          },
          "children": [
            {
              "name": "Icon",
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
                  0,
                  -20
                ],
                "size": [
                  64,
                  64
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
                  90,
                  -12
                ],
                "size": [
                  600,
                  80
                ]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "Sound",
                  "fontSize": 48,
                  "color": "#FFFFFF",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "Sound"
                }
              ]
            },
            {
              "name": "Slider",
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
                  30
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
                  "value": 1,
                  "fillRect": "Main/Sound/Slider/Track/Fill",
                  "handleRect": "Main/Sound/Slider/HandleArea/Handle"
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
