{
  "name": "LeaderBoardView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "LeaderBoardView",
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
        "anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5],
        "pivot": [0.5, 0.5],
        "pos": [0, 0],
        "size": [920, 1240]
      },
      "children": [
        {
          "name": "Glow",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 0],
            "size": [956, 1276]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "pixelsPerUnitMultiplier": 0.5,
              "color": "#FFC94022",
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
            "size": [928, 1248]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "pixelsPerUnitMultiplier": 0.55,
              "color": "#FFC940",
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
            "size": [920, 1240]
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
            "pos": [0, -99.2],
            "size": [880, 967.2]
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
            "pos": [0, -70],
            "size": [840, 120]
          },
          "components": [
            {
              "type": "Text",
              "text": "RANKING",
              "fontSize": 84,
              "color": "#FFC940",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "common.btn.ranking"
            }
          ]
        },
        {
          "name": "Icon",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 230],
            "size": [240, 240]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FFC940",
              "raycastTarget": false,
              "sprite": "UI/Icon/Trophy"
            }
          ]
        },
        {
          "name": "TxtBody",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -150],
            "size": [820, 140]
          },
          "components": [
            {
              "type": "Text",
              "text": "Race PVP to climb the rankings.",
              "fontSize": 44,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "LocalizationText",
              "key": "rewards.rank.body"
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
        },
        {
          "name": "Content",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -330],
            "size": [820, 10]
          },
          "children": [
            {
              "name": "Element",
              "active": false,
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [820, 10]
              }
            }
          ]
        },
        {
          "name": "View",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -330],
            "size": [820, 10]
          }
        },
        {
          "name": "Loading",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -320],
            "size": [820, 70]
          },
          "components": [
            {
              "type": "Text",
              "text": "Rankings are on their way",
              "fontSize": 40,
              "color": "#6E77A8",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "LocalizationText",
              "key": "rewards.rank.loading"
            }
          ]
        },
        {
          "name": "Bottom",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [0, 0],
            "size": [820, 10]
          }
        }
      ]
    }
  ]
}
