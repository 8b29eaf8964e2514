{
  "name": "GetNewVehicleView",
  "rect": {"stretch": true},
  "components": [{"type": "View", "class": "GetNewVehicleView", "layer": "Top"}],
  "children": [
    {"name": "ImgBG", "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#0B0E1AE6"}]},
    {
      "name": "Main",
      "rect": {
        "anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5],
        "pivot": [0.5, 0.5],
        "pos": [0, 0],
        "size": [1000, 1300]
      },
      "children": [
        {
          "name": "Panel",
          "rect": {"stretch": true},
          "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "pixelsPerUnitMultiplier": 0.6, "color": "#242B55", "raycastTarget": false}]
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
              "text": "",
              "fontSize": 84,
              "color": "#FFC940",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {"type": "LocalizationText", "key": "UnlockSucc"}
          ]
        },
        {
          "name": "Glow",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 120],
            "size": [760, 760]
          },
          "components": [
            {"type": "Image", "color": "#FFC94090", "raycastTarget": false, "sprite": "UI/HUD/Rays"},
            {
              "type": "UIAnimation",
              "unscaledTime": true,
              "playOnEnable": "Spin",
              "clips": {
                "Spin": {
                  "duration": 6.0,
                  "loop": true,
                  "tracks": [{"path": "", "property": "rotation", "keys": [[0, 0], [6.0, -360]]}]
                }
              }
            }
          ]
        },
        {
          "name": "ImgVehicle",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 120],
            "size": [700, 350]
          },
          "components": [{"type": "Image", "color": "#5A6396", "raycastTarget": false, "preserveAspect": true}]
        },
        {
          "name": "BtnConfirm",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [0, 100],
            "size": [620, 170]
          },
          "components": [
            {"type": "Image", "sprite": "UI/Frame/Button", "imageType": "Sliced", "color": "#2FD37A"},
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
                  "fontSize": 64,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "Confirm"}
              ]
            }
          ]
        }
      ]
    }
  ]
}
