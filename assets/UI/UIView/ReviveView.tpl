{
  "name": "ReviveView",
  "rect": {"stretch": true},
  "components": [{"type": "View", "class": "ReviveView", "layer": "Top", "countDownValue": 5}],
  "children": [
    {"name": "ImgBG", "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#0B0E1AE6"}]},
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
            "size": [860, 120]
          },
          "components": [
            {
              "type": "Text",
              "text": "",
              "fontSize": 90,
              "color": "#FFC940",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {"type": "LocalizationText", "key": "Revive"}
          ]
        },
        {
          "name": "Ring",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 140],
            "size": [440, 440]
          },
          "children": [
            {
              "name": "Back",
              "rect": {"stretch": true},
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF26",
                  "raycastTarget": false,
                  "sprite": "UI/Revive/Ring"
                }
              ]
            },
            {
              "name": "ImgFill",
              "rect": {"stretch": true},
              "components": [
                {
                  "type": "Image",
                  "color": "#33E1FF",
                  "raycastTarget": false,
                  "imageType": "Filled",
                  "fillMethod": "Radial360",
                  "fillOrigin": 2,
                  "fillAmount": 1,
                  "sprite": "UI/Revive/Ring"
                }
              ]
            },
            {
              "name": "Inner",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [350, 350]
              },
              "components": [{"type": "Image", "color": "#1E2447", "raycastTarget": false, "sprite": "UI/Revive/Disc"}],
              "children": [
                {
                  "name": "Glyph",
                  "rect": {"stretch": true},
                  "components": [
                    {
                      "type": "Text",
                      "text": "♥",
                      "fontSize": 160,
                      "color": "#FF4D5E",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "BtnConfirm",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -300],
            "size": [660, 170]
          },
          "components": [
            {"type": "Image", "sprite": "UI/Frame/Button", "imageType": "Sliced", "color": "#2FD37A"},
            {"type": "Button", "transition": "Scale", "pressedScale": 0.92}
          ],
          "children": [
            {
              "name": "Icon",
              "rect": {
                "anchorMin": [0, 0.5],
                "anchorMax": [0, 0.5],
                "pivot": [0, 0.5],
                "pos": [60, 0],
                "size": [90, 90]
              },
              "components": [
                {
                  "type": "Text",
                  "text": "▶",
                  "fontSize": 64,
                  "color": "#FFFFFF",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false,
                  "bold": true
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
                "size": [480, 150]
              },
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
                {"type": "LocalizationText", "key": "Revive"}
              ]
            }
          ]
        },
        {
          "name": "BtnCancel",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -500],
            "size": [440, 110]
          },
          "components": [
            {"type": "Image", "color": "#00000000"},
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
                  "fontSize": 44,
                  "color": "#AEB6D9",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                },
                {"type": "LocalizationText", "key": "NO"}
              ]
            }
          ]
        }
      ]
    }
  ]
}
