{
  "name": "SignView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "SignView",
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
        "anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5],
        "pivot": [0.5, 0.5],
        "pos": [0, 0],
        "size": [1000, 1560]
      },
      "children": [
        {
          "name": "Glow",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 0],
            "size": [1036, 1596]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "pixelsPerUnitMultiplier": 0.5,
              "color": "#33E1FF22",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Edge",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 0],
            "size": [1008, 1568]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "pixelsPerUnitMultiplier": 0.55,
              "color": "#33E1FF",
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
            "size": [1000, 1560]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "pixelsPerUnitMultiplier": 0.6,
              "color": "#181D3D",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Inner",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -124.8],
            "size": [960, 1216.8]
          },
          "components": [
            {
              "type": "Image",
              "color": "#1E244700",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "TxtTitle",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -60],
            "size": [900, 120]
          },
          "components": [
            {
              "type": "Text",
              "text": "DAILY REWARD",
              "fontSize": 88,
              "color": "#33E1FF",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "rewards.sign.title"
            }
          ]
        },
        {
          "name": "TxtSub",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -170],
            "size": [900, 60]
          },
          "components": [
            {
              "type": "Text",
              "text": "Sign in every day for bigger gifts",
              "fontSize": 40,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "LocalizationText",
              "key": "rewards.sign.sub"
            }
          ]
        },
        {
          "name": "Days",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 120],
            "size": [900, 900]
          },
          "children": [
            {
              "name": "Day1",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [-300, 220],
                "size": [270, 380]
              },
              "children": [
                {
                  "name": "ImgSelect",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [310, 420]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "pixelsPerUnitMultiplier": 0.8,
                      "color": "#3DFFFF",
                      "raycastTarget": false
                    }
                  ],
                  "children": [
                    {
                      "name": "Inner",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [290, 400]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "sprite": "UI/Frame/Panel",
                          "imageType": "Sliced",
                          "pixelsPerUnitMultiplier": 0.8,
                          "color": "#95FFFF",
                          "raycastTarget": false
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "Edge",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [270, 380]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "pixelsPerUnitMultiplier": 0.87,
                      "color": "#33E1FFAA",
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
                    "size": [262, 372]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#1F2653",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Header",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, -4],
                    "size": [262, 64]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#2D3776",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "TxtDay",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, -4],
                    "size": [262, 64]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "DAY 1",
                      "fontSize": 40,
                      "color": "#AEB6D9",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "rewards.sign.day1"
                    }
                  ]
                },
                {
                  "name": "Icon",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 8],
                    "size": [150, 150]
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
                  "name": "TxtAmount",
                  "rect": {
                    "anchorMin": [0.5, 0],
                    "anchorMax": [0.5, 0],
                    "pivot": [0.5, 0],
                    "pos": [0, 18],
                    "size": [250, 70]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "100",
                      "fontSize": 52,
                      "color": "#FFE27A",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    }
                  ]
                },
                {
                  "name": "ImgMask",
                  "active": false,
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#0D111FC8",
                      "raycastTarget": false
                    }
                  ],
                  "children": [
                    {
                      "name": "Check",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [120, 120]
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
              "name": "Day2",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 220],
                "size": [270, 380]
              },
              "children": [
                {
                  "name": "ImgSelect",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [310, 420]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "pixelsPerUnitMultiplier": 0.8,
                      "color": "#3DFFFF",
                      "raycastTarget": false
                    }
                  ],
                  "children": [
                    {
                      "name": "Inner",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [290, 400]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "sprite": "UI/Frame/Panel",
                          "imageType": "Sliced",
                          "pixelsPerUnitMultiplier": 0.8,
                          "color": "#95FFFF",
                          "raycastTarget": false
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "Edge",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [270, 380]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "pixelsPerUnitMultiplier": 0.87,
                      "color": "#33E1FFAA",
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
                    "size": [262, 372]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#1F2653",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Header",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, -4],
                    "size": [262, 64]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#2D3776",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "TxtDay",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, -4],
                    "size": [262, 64]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "DAY 2",
                      "fontSize": 40,
                      "color": "#AEB6D9",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "rewards.sign.day2"
                    }
                  ]
                },
                {
                  "name": "Icon",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 8],
                    "size": [170, 170]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "Tyre/Tyre12"
                    }
                  ]
                },
                {
                  "name": "TxtAmount",
                  "rect": {
                    "anchorMin": [0.5, 0],
                    "anchorMax": [0.5, 0],
                    "pivot": [0.5, 0],
                    "pos": [0, 18],
                    "size": [250, 70]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "TYRE",
                      "fontSize": 44,
                      "color": "#FFE27A",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "rewards.sign.tyre"
                    }
                  ]
                },
                {
                  "name": "ImgMask",
                  "active": false,
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#0D111FC8",
                      "raycastTarget": false
                    }
                  ],
                  "children": [
                    {
                      "name": "Check",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [120, 120]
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
              "name": "Day3",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [300, 220],
                "size": [270, 380]
              },
              "children": [
                {
                  "name": "ImgSelect",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [310, 420]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "pixelsPerUnitMultiplier": 0.8,
                      "color": "#3DFFFF",
                      "raycastTarget": false
                    }
                  ],
                  "children": [
                    {
                      "name": "Inner",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [290, 400]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "sprite": "UI/Frame/Panel",
                          "imageType": "Sliced",
                          "pixelsPerUnitMultiplier": 0.8,
                          "color": "#95FFFF",
                          "raycastTarget": false
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "Edge",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [270, 380]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "pixelsPerUnitMultiplier": 0.87,
                      "color": "#33E1FFAA",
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
                    "size": [262, 372]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#1F2653",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Header",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, -4],
                    "size": [262, 64]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#2D3776",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "TxtDay",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, -4],
                    "size": [262, 64]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "DAY 3",
                      "fontSize": 40,
                      "color": "#AEB6D9",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "rewards.sign.day3"
                    }
                  ]
                },
                {
                  "name": "Icon",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 8],
                    "size": [150, 150]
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
                  "name": "TxtAmount",
                  "rect": {
                    "anchorMin": [0.5, 0],
                    "anchorMax": [0.5, 0],
                    "pivot": [0.5, 0],
                    "pos": [0, 18],
                    "size": [250, 70]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "300",
                      "fontSize": 52,
                      "color": "#FFE27A",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    }
                  ]
                },
                {
                  "name": "ImgMask",
                  "active": false,
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#0D111FC8",
                      "raycastTarget": false
                    }
                  ],
                  "children": [
                    {
                      "name": "Check",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [120, 120]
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
              "name": "Day4",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [-300, -210],
                "size": [270, 380]
              },
              "children": [
                {
                  "name": "ImgSelect",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [310, 420]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "pixelsPerUnitMultiplier": 0.8,
                      "color": "#3DFFFF",
                      "raycastTarget": false
                    }
                  ],
                  "children": [
                    {
                      "name": "Inner",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [290, 400]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "sprite": "UI/Frame/Panel",
                          "imageType": "Sliced",
                          "pixelsPerUnitMultiplier": 0.8,
                          "color": "#95FFFF",
                          "raycastTarget": false
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "Edge",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [270, 380]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "pixelsPerUnitMultiplier": 0.87,
                      "color": "#33E1FFAA",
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
                    "size": [262, 372]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#1F2653",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Header",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, -4],
                    "size": [262, 64]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#2D3776",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "TxtDay",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, -4],
                    "size": [262, 64]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "DAY 4",
                      "fontSize": 40,
                      "color": "#AEB6D9",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "rewards.sign.day4"
                    }
                  ]
                },
                {
                  "name": "Icon",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 8],
                    "size": [170, 170]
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
                  "name": "TxtAmount",
                  "rect": {
                    "anchorMin": [0.5, 0],
                    "anchorMax": [0.5, 0],
                    "pivot": [0.5, 0],
                    "pos": [0, 18],
                    "size": [250, 70]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "500",
                      "fontSize": 52,
                      "color": "#FFE27A",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    }
                  ]
                },
                {
                  "name": "ImgMask",
                  "active": false,
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#0D111FC8",
                      "raycastTarget": false
                    }
                  ],
                  "children": [
                    {
                      "name": "Check",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [120, 120]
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
              "name": "Day5",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [150, -210],
                "size": [570, 380]
              },
              "children": [
                {
                  "name": "ImgSelect",
                  "active": false,
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [610, 420]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "pixelsPerUnitMultiplier": 0.8,
                      "color": "#3DFFFF",
                      "raycastTarget": false
                    }
                  ],
                  "children": [
                    {
                      "name": "Inner",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [590, 400]
                      },
                      "components": [
                        {
                          "type": "Image",
                          "sprite": "UI/Frame/Panel",
                          "imageType": "Sliced",
                          "pixelsPerUnitMultiplier": 0.8,
                          "color": "#95FFFF",
                          "raycastTarget": false
                        }
                      ]
                    }
                  ]
                },
                {
                  "name": "Edge",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [570, 380]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "pixelsPerUnitMultiplier": 0.87,
                      "color": "#FF3DCBAA",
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
                    "size": [562, 372]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#1F2653",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Header",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, -4],
                    "size": [562, 64]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#2D3776",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "TxtDay",
                  "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "pos": [0, -4],
                    "size": [562, 64]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "DAY 5",
                      "fontSize": 40,
                      "color": "#AEB6D9",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "rewards.sign.day5"
                    }
                  ]
                },
                {
                  "name": "Icon",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 8],
                    "size": [440, 220]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FFFFFF",
                      "raycastTarget": false,
                      "sprite": "VehicleIcon/VehicleIcon11"
                    }
                  ]
                },
                {
                  "name": "TxtAmount",
                  "rect": {
                    "anchorMin": [0.5, 0],
                    "anchorMax": [0.5, 0],
                    "pivot": [0.5, 0],
                    "pos": [0, 18],
                    "size": [550, 70]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "NEW CAR",
                      "fontSize": 44,
                      "color": "#FFE27A",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "rewards.sign.car"
                    }
                  ]
                },
                {
                  "name": "ImgMask",
                  "active": false,
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Panel",
                      "imageType": "Sliced",
                      "color": "#0D111FC8",
                      "raycastTarget": false
                    }
                  ],
                  "children": [
                    {
                      "name": "Check",
                      "rect": {
                        "anchorMin": [0.5, 0.5],
                        "anchorMax": [0.5, 0.5],
                        "pivot": [0.5, 0.5],
                        "pos": [0, 0],
                        "size": [120, 120]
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
            }
          ]
        },
        {
          "name": "BtnClaim",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [-225, 110],
            "size": [400, 160]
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
              "name": "Edge",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -76.0],
                "size": [400, 8]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#00000000",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "TxtLabel",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Text",
                  "text": "CLAIM",
                  "fontSize": 60,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "Claim"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnDoubleClaim",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [225, 110],
            "size": [400, 160]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#2FD37A",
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
              "name": "Edge",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -76.0],
                "size": [400, 8]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#00000000",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Icon",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [70, 0],
                "size": [84, 84]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Video"
                }
              ]
            },
            {
              "name": "TxtLabel",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [40, 0],
                "size": [300, 120]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "DOUBLE",
                  "fontSize": 56,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "Double"
                }
              ]
            }
          ]
        },
        {
          "name": "ObjTips",
          "active": false,
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [0, 110],
            "size": [900, 160]
          },
          "children": [
            {
              "name": "Bar",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Panel",
                  "imageType": "Sliced",
                  "color": "#2D3776",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "TxtTips",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Text",
                  "text": "Signed in today. Come back tomorrow!",
                  "fontSize": 46,
                  "color": "#AEB6D9",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                },
                {
                  "type": "LocalizationText",
                  "key": "SignedTody"
                }
              ]
            }
          ]
        },
        {
          "name": "BtnClose",
          "rect": {
            "anchorMin": [1, 1],
            "anchorMax": [1, 1],
            "pivot": [1, 1],
            "pos": [-24, -24],
            "size": [110, 110]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Button",
              "imageType": "Sliced",
              "color": "#2A3060",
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
              "name": "Edge",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -51.0],
                "size": [110, 8]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Pill",
                  "imageType": "Sliced",
                  "color": "#00000000",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Icon",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [64, 64]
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
