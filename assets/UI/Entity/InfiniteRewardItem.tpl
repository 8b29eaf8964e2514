{
  "name": "Item",
  "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [240, 200]},
  "components": [{"type": "Image", "color": "#2A3163", "raycastTarget": false}],
  "children": [
    {
      "name": "ImgVehicle",
      "rect": {
        "anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5],
        "pivot": [0.5, 0.5],
        "pos": [0, 0],
        "size": [220, 125]
      },
      "components": [{"type": "Image", "color": "#5A6396", "raycastTarget": false, "preserveAspect": true}]
    }
  ]
}
