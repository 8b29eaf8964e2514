{
  "name": "NetErrorView",
  "rect": {"stretch": true},
  "components": [{"type": "View", "class": "NetErrorView", "layer": "Top"}],
  "children": [
    {"name": "ImgBG", "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#0B0E1AE6"}]},
    {
      "name": "Main",
      "rect": {
        "anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5],
        "pivot": [0.5, 0.5],
        "pos": [0, 0],
        "size": [900, 900]
      },
      "children": [
        {
          "name": "Panel",
          "rect": {"stretch": true},
          "components": [{"type": "Image", "sprite": "UI/Frame/Panel", "imageType": "Sliced", "pixelsPerUnitMultiplier": 0.6, "color": "#242B55", "raycastTarget": false}]
        },
        {
          "name": "Icon",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -70],
            "size": [200, 200]
          },
          "components": [{"type": "Image", "color": "#FF4D5E", "raycastTarget": false}],
          "children": [
            {
              "name": "Glyph",
              "rect": {"stretch": true},
              "components": [
                {
                  "type": "Text",
                  "text": "!",
                  "fontSize": 150,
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
          "name": "TxtMessage",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 60],
            "size": [800, 200]
          },
          "components": [
            {
              "type": "Text",
              "text": "",
              "fontSize": 46,
              "color": "#FFFFFF",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {"type": "LocalizationText", "key": "CheckNet"}
          ]
        },
        {
          "name": "ObjTip",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -90],
            "size": [800, 80]
          },
          "components": [
            {
              "type": "Text",
              "text": "A song on this device will play instead.",
              "fontSize": 34,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {"type": "LocalizationText", "key": "system.neterror.tip"}
          ]
        },
        {
          "name": "BtnRetry",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [0, 80],
            "size": [600, 160]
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
                  "fontSize": 60,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
                },
                {"type": "LocalizationText", "key": "Retry"}
              ]
            }
          ]
        }
      ]
    }
  ]
}
