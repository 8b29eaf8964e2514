{
  "name": "PVPMatchView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "PVPMatchView",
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
          "color": "#0B0E1A",
          "raycastTarget": true
        }
      ],
      "children": [
        {
          "name": "BandA",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 500],
            "size": [2600, 160]
          },
          "rotation": -18,
          "components": [
            {
              "type": "Image",
              "color": "#33E1FF14",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "BandB",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -500],
            "size": [2600, 160]
          },
          "rotation": -18,
          "components": [
            {
              "type": "Image",
              "color": "#FF3DCB14",
              "raycastTarget": false
            }
          ]
        }
      ]
    },
    {
      "name": "Main",
      "rect": {
        "stretch": true
      },
      "children": [
        {
          "name": "TxtTitle",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -340],
            "size": [1000, 140]
          },
          "components": [
            {
              "type": "Text",
              "text": "MATCHING",
              "fontSize": 110,
              "color": "#33E1FF",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "rewards.pvp.matching"
            }
          ]
        },
        {
          "name": "TxtSub",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -480],
            "size": [1000, 70]
          },
          "components": [
            {
              "type": "Text",
              "text": "Searching for a rival...",
              "fontSize": 46,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "LocalizationText",
              "key": "rewards.pvp.searching"
            }
          ]
        },
        {
          "name": "Player",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [-270, 220],
            "size": [440, 560]
          },
          "children": [
            {
              "name": "HeadBg",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 80],
                "size": [460, 460]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#33E1FF66",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Star"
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
                    "size": [380, 380]
                  },
                  "rotation": 36,
                  "components": [
                    {
                      "type": "Image",
                      "color": "#33E1FF40",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Star"
                    }
                  ]
                }
              ]
            },
            {
              "name": "ImgHead",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 80],
                "size": [300, 300]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#1A2046",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "NameBar",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -170],
                "size": [400, 90]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Panel",
                  "imageType": "Sliced",
                  "color": "#1F2653",
                  "raycastTarget": false
                }
              ],
              "children": [
                {
                  "name": "Edge",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, -43],
                    "size": [400, 4]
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
              "name": "TxtName",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -170],
                "size": [400, 90]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "Me",
                  "fontSize": 52,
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
          "name": "Enemy",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [270, 220],
            "size": [440, 560]
          },
          "children": [
            {
              "name": "HeadBg",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 80],
                "size": [460, 460]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FF3DCB66",
                  "raycastTarget": false,
                  "sprite": "UI/Icon/Star"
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
                    "size": [380, 380]
                  },
                  "rotation": 36,
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FF3DCB40",
                      "raycastTarget": false,
                      "sprite": "UI/Icon/Star"
                    }
                  ]
                }
              ]
            },
            {
              "name": "ImgHead",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 80],
                "size": [300, 300]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#1A2046",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "NameBar",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -170],
                "size": [400, 90]
              },
              "components": [
                {
                  "type": "Image",
                  "sprite": "UI/Frame/Panel",
                  "imageType": "Sliced",
                  "color": "#1F2653",
                  "raycastTarget": false
                }
              ],
              "children": [
                {
                  "name": "Edge",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, -43],
                    "size": [400, 4]
                  },
                  "components": [
                    {
                      "type": "Image",
                      "sprite": "UI/Frame/Pill",
                      "imageType": "Sliced",
                      "color": "#FF3DCB",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "TxtName",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -170],
                "size": [400, 90]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "player",
                  "fontSize": 52,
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
          "name": "TxtVS",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 300],
            "size": [200, 160]
          },
          "components": [
            {
              "type": "Text",
              "text": "VS",
              "fontSize": 120,
              "color": "#FFC940",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "common.glyph.versus"
            }
          ]
        },
        {
          "name": "TimeBar",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -260],
            "size": [420, 130]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "color": "#1F2653",
              "raycastTarget": false
            }
          ],
          "children": [
            {
              "name": "Edge",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -63],
                "size": [420, 4]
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
            }
          ]
        },
        {
          "name": "TxtMatchTime",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -260],
            "size": [420, 130]
          },
          "components": [
            {
              "type": "Text",
              "text": "00:00",
              "fontSize": 96,
              "color": "#FFE27A",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            }
          ]
        },
        {
          "name": "BtnExit",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [0, 220],
            "size": [460, 150]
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
                "pos": [0, -71.0],
                "size": [460, 8]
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
                  "text": "CANCEL",
                  "fontSize": 56,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "rewards.pvp.cancel"
                }
              ]
            }
          ]
        }
      ]
    }
  ]
}
