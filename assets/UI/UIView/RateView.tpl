{
  "name": "RateView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "RateView",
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
          940,
          960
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
              -60
            ],
            "size": [
              860,
              120
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "Enjoying the game?",
              "fontSize": 84,
              "color": "#33E1FF",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "Rate_title"
            }
          ]
        },
        {
          "name": "TxtLine",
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
              -190
            ],
            "size": [
              800,
              170
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "Your rating keeps the music going. Take a moment to rate us!",
              "fontSize": 42,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "LocalizationText",
              "key": "Rate_msg"
            }
          ]
        },
        {
          "name": "StarsBack",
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
              10
            ],
            "size": [
              650,
              130
            ]
          },
          "children": [
            {
              "name": "Star1",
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
                  65,
                  0
                ],
                "size": [
                  116,
                  116
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF59",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/StarEmpty"
                }
              ]
            },
            {
              "name": "Star2",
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
                  195,
                  0
                ],
                "size": [
                  116,
                  116
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF59",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/StarEmpty"
                }
              ]
            },
            {
              "name": "Star3",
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
                  325,
                  0
                ],
                "size": [
                  116,
                  116
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF59",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/StarEmpty"
                }
              ]
            },
            {
              "name": "Star4",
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
                  455,
                  0
                ],
                "size": [
                  116,
                  116
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF59",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/StarEmpty"
                }
              ]
            },
            {
              "name": "Star5",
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
                  585,
                  0
                ],
                "size": [
                  116,
                  116
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF59",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/StarEmpty"
                }
              ]
            }
          ]
        },
        {
          "name": "Stars",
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
              10
            ],
            "size": [
              650,
              130
            ]
          },
          "children": [
            {
              "name": "RateStars",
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
                  0,
                  0
                ],
                "size": [
                  188.5,
                  130
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00",
                  "raycastTarget": false,
                  "imageType": "Filled",
                  "fillMethod": "Horizontal",
                  "fillAmount": 0.29
                },
                {
                  "type": "RectMask2D"
                }
              ],
              "children": [
                {
                  "name": "Star1",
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
                      65,
                      0
                    ],
                    "size": [
                      116,
                      116
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFD23F",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Star"
                    }
                  ]
                },
                {
                  "name": "Star2",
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
                      195,
                      0
                    ],
                    "size": [
                      116,
                      116
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFD23F",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Star"
                    }
                  ]
                },
                {
                  "name": "Star3",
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
                      325,
                      0
                    ],
                    "size": [
                      116,
                      116
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFD23F",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Star"
                    }
                  ]
                },
                {
                  "name": "Star4",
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
                      455,
                      0
                    ],
                    "size": [
                      116,
                      116
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFD23F",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Star"
                    }
                  ]
                },
                {
                  "name": "Star5",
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
                      585,
                      0
                    ],
                    "size": [
                      116,
                      116
                    ]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFD23F",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Star"
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "BtnRateParent",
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
              10
            ],
            "size": [
              650,
              130
            ]
          },
          "children": [
            {
              "name": "BtnStar1",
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
                  65,
                  0
                ],
                "size": [
                  124,
                  124
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#00000000"
                },
                {
                  "type": "Button",
                  "transition": "Scale",
                  "pressedScale": 0.85
                }
              ]
            },
            {
              "name": "BtnStar2",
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
                  195,
                  0
                ],
                "size": [
                  124,
                  124
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#00000000"
                },
                {
                  "type": "Button",
                  "transition": "Scale",
                  "pressedScale": 0.85
                }
              ]
            },
            {
              "name": "BtnStar3",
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
                  325,
                  0
                ],
                "size": [
                  124,
                  124
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#00000000"
                },
                {
                  "type": "Button",
                  "transition": "Scale",
                  "pressedScale": 0.85
                }
              ]
            },
            {
              "name": "BtnStar4",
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
                  455,
                  0
                ],
                "size": [
                  124,
                  124
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#00000000"
                },
                {
                  "type": "Button",
                  "transition": "Scale",
                  "pressedScale": 0.85
                }
              ]
            },
            {
              "name": "BtnStar5",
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
                  585,
                  0
                ],
                "size": [
                  124,
                  124
                ]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#00000000"
                },
                {
                  "type": "Button",
                  "transition": "Scale",
                  "pressedScale": 0.85
                }
              ]
            }
          ]
        },
        {
          "name": "TxtReward",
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
              90
            ],
            "size": [
              820,
              90
            ]
          },
          "components": [
            {
              "type": "Text",
              "text": "Rate us to claim an exclusive reward!",
              "fontSize": 40,
              "color": "#2FD37A",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "LocalizationText",
              "key": "Rate_reward"
            }
          ]
        },
        {
          "name": "Finger",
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
              220,
              -220
            ],
            "size": [
              110,
              110
            ]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FFFFFF",
              "raycastTarget": false,
              "sprite": "UI/Icon/ArrowUp"
            }
          ]
        },
        {
          "name": "BtnClose",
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
