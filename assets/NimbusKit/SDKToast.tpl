{
  "name": "SDKToast",
  "rect": {"stretch": true},
  "components": [
    {"type": "Canvas", "sortingOrder": 1000},
    {"type": "CanvasGroup", "alpha": 0, "interactable": false, "blocksRaycasts": false}
  ],
  "children": [
    {
      "name": "Blocker",
      "rect": {"stretch": true},
      "components": [{"type": "Image", "color": "#00000000", "raycastTarget": true}]
    },
    {
      "name": "Toast",
      "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [900, 140]},
      "scale": 0,
      "children": [
        {
          "name": "Img",
          "rect": {"stretch": true},
          "components": [{"type": "Image", "color": "#000000B4", "raycastTarget": false}],
          "children": [
            {
              "name": "TxtContent",
              "rect": {"stretch": true},
              "components": [
                {"type": "Text", "text": "", "fontSize": 40, "color": "#FFFFFF", "alignment": "MiddleCenter",
                 "horizontalOverflow": "Wrap", "verticalOverflow": "Overflow", "raycastTarget": false}
              ]
            }
          ]
        }
      ]
    }
  ]
}
