{
  "name": "SettingView",
  "rect": {"stretch": true},
  "components": [{"type": "View", "class": "SettingView", "layer": "Top"}],
  "children": [
    {"name": "ImgBG", "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#0B0E1AE6"}]},
    {
      "name": "Main",
      "rect": {
        "anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5],
        "pivot": [0.5, 0.5],
        "pos": [0, 0],
        "size": [900, 760]
      },
      "children": [
        {
          "name": "Panel",
          "rect": {"stretch": true},
          "components": [{"type": "Image", "color": "#1E2447", "raycastTarget": false}]
        },
        {
          "name": "TxtTitle",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -60],
            "size": [820, 120]
          },
          "components": [
            {
              "type": "Text",
              "text": "SETTINGS",
              "fontSize": 84,
              "color": "#33E1FF",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {"type": "LocalizationText", "key": "setting.title"}
          ]
        },
        {
          "name": "TxtLine",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 40],
            "size": [800, 200]
          },
          "components": [
            {
              "type": "Text",
              "text": "Music, steering, vibration and language.",
              "fontSize": 44,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "BtnClose",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [0, 70],
            "size": [440, 140]
          },
          "components": [
            {"type": "Image", "color": "#3C7BFF"},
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
                  "fontSize": 56,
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
