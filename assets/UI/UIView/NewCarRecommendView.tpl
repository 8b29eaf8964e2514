{
  "name": "NewCarRecommendView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "NewCarRecommendView",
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
        "size": [960, 1100]
      },
      "children": [
        {
          "name": "Glow",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 0],
            "size": [996, 1136]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "pixelsPerUnitMultiplier": 0.5,
              "color": "#FF3DCB22",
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
            "size": [968, 1108]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "pixelsPerUnitMultiplier": 0.55,
              "color": "#FF3DCB",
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
            "size": [960, 1100]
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
            "pos": [0, -88.0],
            "size": [920, 858.0]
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
            "size": [880, 120]
          },
          "components": [
            {
              "type": "Text",
              "text": "NEW CAR!",
              "fontSize": 90,
              "color": "#FF3DCB",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "rewards.newcar.title"
            }
          ]
        },
        {
          "name": "Stage",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 80],
            "size": [820, 420]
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
          "name": "ImgVehicle",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 80],
            "size": [700, 350]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FFFFFF00",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "BtnConfirm",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [0, 100],
            "size": [560, 160]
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
                "size": [560, 8]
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
                  "text": "OK",
                  "fontSize": 60,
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
