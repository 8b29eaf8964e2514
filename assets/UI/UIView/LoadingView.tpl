{
  "name": "LoadingView",
  "rect": {"stretch": true},
  "components": [{"type": "View", "class": "LoadingView", "layer": "Top"}],
  "children": [
    {"name": "ImgBG", "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#0B0E1A"}]},
    {
      "name": "Main",
      "rect": {"stretch": true},
      "children": [
        {
          "name": "Normal",
          "rect": {"stretch": true},
          "children": [
            {
              "name": "TxtLogo",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 700],
                "size": [1000, 160]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "TEMPO DRIVE",
                  "fontSize": 120,
                  "color": "#33E1FF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "common.title.game"}
              ]
            },
            {
              "name": "Stripe",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 600],
                "size": [700, 10]
              },
              "components": [{"type": "Image", "color": "#FF3FA4", "raycastTarget": false}]
            }
          ]
        },
        {
          "name": "Infinite",
          "active": false,
          "rect": {"stretch": true},
          "children": [
            {
              "name": "TxtLogo",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 700],
                "size": [1000, 160]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "∞ INFINITE",
                  "fontSize": 120,
                  "color": "#FFC940",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "common.mode.infinite"}
              ]
            },
            {
              "name": "Stripe",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 600],
                "size": [700, 10]
              },
              "components": [{"type": "Image", "color": "#FFC940", "raycastTarget": false}]
            }
          ]
        },
        {
          "name": "Music",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 160],
            "size": [480, 480]
          },
          "components": [{"type": "Image", "color": "#2A3163", "raycastTarget": false}],
          "children": [
            {
              "name": "ImgMusic",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [400, 400]
              },
              "components": [{"type": "Image", "color": "#5A6396", "raycastTarget": false, "preserveAspect": true}]
            }
          ]
        },
        {
          "name": "PlayMusic",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -180],
            "size": [820, 96]
          },
          "components": [{"type": "Image", "color": "#1E2447CC", "raycastTarget": false}, {"type": "PlayMusicComponent"}],
          "children": [
            {
              "name": "RollText",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [760, 96]
              },
              "components": [{"type": "RectMask2D"}, {"type": "RollTextComponent", "moveSpeed": 200}],
              "children": [
                {
                  "name": "TxtContent",
                  "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [760, 96]
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "",
                      "fontSize": 48,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "horizontalOverflow": "Overflow"
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "LoadingProgressBar",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0.5],
            "pos": [0, 360],
            "size": [920, 160]
          },
          "components": [{"type": "LoadingProgressBar"}],
          "children": [
            {
              "name": "Back",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -10],
                "size": [920, 30]
              },
              "components": [{"type": "Image", "color": "#FFFFFF26", "raycastTarget": false}]
            },
            {
              "name": "Fill",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0, 0.5],
                "pos": [-460, -10],
                "size": [920, 30]
              },
              "components": [{"type": "Image", "color": "#33E1FF", "raycastTarget": false}],
              "children": [
                {
                  "name": "Tag",
                  "rect": {
                    "anchorMin": [1, 0.5],
                    "anchorMax": [1, 0.5],
                    "pivot": [0.5, 0.5],
                    "pos": [0, 0],
                    "size": [2, 2]
                  }
                }
              ]
            },
            {
              "name": "Car",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [-460, 26],
                "size": [160, 60]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FF3FA4",
                  "raycastTarget": false,
                  "sprite": "UI/Loading/Car"
                }
              ]
            },
            {
              "name": "TxtProgress",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, -70],
                "size": [300, 60]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "0%",
                  "fontSize": 44,
                  "color": "#AEB6D9",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ]
            }
          ]
        }
      ]
    }
  ]
}
