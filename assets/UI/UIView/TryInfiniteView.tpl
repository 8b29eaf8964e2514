{
  "name": "TryInfiniteView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "TryInfiniteView",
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
            "size": [928, 1248]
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
              "text": "INFINITE MODE",
              "fontSize": 84,
              "color": "#33E1FF",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "rewards.infinite.title"
            }
          ]
        },
        {
          "name": "Glow",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 210],
            "size": [340, 340]
          },
          "rotation": 45,
          "components": [
            {
              "type": "Image",
              "color": "#33E1FF22",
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
            "pos": [0, 210],
            "size": [280, 280]
          },
          "components": [
            {
              "type": "Image",
              "color": "#33E1FF",
              "raycastTarget": false,
              "sprite": "UI/Icon/Infinity"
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
              "text": "Songs chain into one endless run that keeps speeding up.",
              "fontSize": 44,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "LocalizationText",
              "key": "rewards.infinite.body"
            }
          ]
        },
        {
          "name": "BtnTryInfinite",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [0, 100],
            "size": [600, 170]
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
                "pos": [0, -81.0],
                "size": [600, 8]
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
                  "text": "TRY NOW",
                  "fontSize": 62,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {
                  "type": "LocalizationText",
                  "key": "rewards.infinite.try"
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
