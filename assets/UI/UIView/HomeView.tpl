{
  "name": "HomeView",
  "rect": {"stretch": true},
  "components": [{"type": "View", "class": "HomeView", "layer": "Bottom"}],
  "children": [
    {"name": "ImgBG", "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#0B0E1A"}]},
    {
      "name": "Main",
      "rect": {"stretch": true},
      "children": [
        {
          "name": "TxtLogo",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 600],
            "size": [1000, 180]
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
            "pos": [0, 500],
            "size": [700, 10]
          },
          "components": [{"type": "Image", "color": "#FF3FA4", "raycastTarget": false}]
        },
        {
          "name": "Disk",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 80],
            "size": [560, 560]
          },
          "components": [
            {"type": "Image", "color": "#2A3163", "raycastTarget": false},
            {
              "type": "UIAnimation",
              "playOnEnable": "Spin",
              "clips": {
                "Spin": {
                  "duration": 8.0,
                  "loop": true,
                  "tracks": [{"path": "", "property": "rotation", "keys": [[0, 0], [8.0, -360]]}]
                }
              }
            }
          ],
          "children": [
            {
              "name": "Hole",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [80, 80]
              },
              "components": [{"type": "Image", "color": "#0B0E1A", "raycastTarget": false}]
            }
          ]
        },
        {
          "name": "TxtMusicName",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -320],
            "size": [1000, 90]
          },
          "components": [
            {
              "type": "Text",
              "text": "",
              "fontSize": 56,
              "color": "#FFFFFF",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            }
          ]
        },
        {
          "name": "BtnPlay",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [0, 420],
            "size": [720, 190]
          },
          "components": [
            {"type": "Image", "color": "#2FD37A"},
            {"type": "Button", "transition": "Scale", "pressedScale": 0.92}
          ],
          "children": [
            {
              "name": "TxtLabel",
              "rect": {"stretch": true},
              "components": [
                {
                  "type": "Text",
                  "text": "",
                  "fontSize": 72,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "Start"}
              ]
            }
          ]
        }
      ]
    }
  ]
}
