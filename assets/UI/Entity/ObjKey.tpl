{
  "name": "ObjKey",
  "rect": {
    "anchorMin": [0.5, 0.5],
    "anchorMax": [0.5, 0.5],
    "pivot": [0.5, 0.5],
    "pos": [0, 0],
    "size": [110, 110]
  },
  "children": [
    {
      "name": "Icon",
      "rect": {
        "stretch": true
      },
      "components": [
        {
          "type": "Image",
          "color": "#FFFFFF",
          "raycastTarget": false,
          "sprite": "UI/Icon/Key"
        }
      ]
    }
  ]
}
