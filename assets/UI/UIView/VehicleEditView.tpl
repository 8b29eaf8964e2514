{
  "name": "VehicleEditView",
  "rect": {"stretch": true},
  "components": [{"type": "View", "class": "VehicleEditView", "layer": "Middle"}],
  "children": [
    {
      "name": "Main",
      "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "pos": [0, 40], "size": [1085, 640]},
      "children": [
        {
          "name": "Panel",
          "rect": {"stretch": true},
          "components": [{"type": "Image", "color": "#1E2447E6", "raycastTarget": false}]
        },
        {
          "name": "TxtTitle",
          "rect": {
            "anchorMin": [0.5, 1],
            "anchorMax": [0.5, 1],
            "pivot": [0.5, 1],
            "pos": [0, -40],
            "size": [900, 110]
          },
          "components": [
            {
              "type": "Text",
              "text": "GARAGE",
              "fontSize": 80,
              "color": "#FF3FA4",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {"type": "LocalizationText", "key": "garage.title"}
          ]
        },
        {
          "name": "TxtLine",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 30],
            "size": [960, 160]
          },
          "components": [
            {
              "type": "Text",
              "text": "Paint and tyres are coming soon.",
              "fontSize": 44,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {"type": "LocalizationText", "key": "garage.line"}
          ]
        },
        {
          "name": "BtnClose",
          "rect": {
            "anchorMin": [0.5, 0],
            "anchorMax": [0.5, 0],
            "pivot": [0.5, 0],
            "pos": [0, 50],
            "size": [440, 130]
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
