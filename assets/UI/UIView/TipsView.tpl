{
  "name": "TipsView",
  "rect": {"stretch": true},
  "components": [{"type": "View", "class": "TipsView", "layer": "Tip"}],
  "children": [
    {
      "name": "Toast",
      "rect": {
        "anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5],
        "pivot": [0.5, 0.5],
        "pos": [0, 300],
        "size": [920, 140]
      },
      "components": [
        {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": false},
        {
          "type": "UIAnimation",
          "unscaledTime": true,
          "clips": {
            "Show": {
              "duration": 2.0,
              "tracks": [
                {"path": "", "property": "alpha", "keys": [[0, 0], [0.2, 1], [1.6, 1], [2.0, 0]]},
                {"path": "", "property": "y", "ease": "OutBack", "keys": [[0, 240], [0.25, 300]]}
              ],
              "events": [{"time": 2.0, "name": "ReadyDone"}]
            }
          }
        }
      ],
      "children": [
        {
          "name": "Bg",
          "rect": {"stretch": true},
          "components": [{"type": "Image", "color": "#0B0E1AE6", "raycastTarget": false}]
        },
        {
          "name": "TxtMessage",
          "active": false,
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 0],
            "size": [880, 130]
          },
          "components": [
            {
              "type": "Text",
              "text": "",
              "fontSize": 44,
              "color": "#FFFFFF",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        }
      ]
    }
  ]
}
