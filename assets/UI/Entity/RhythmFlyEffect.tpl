{
  "name": "RhythmFlyEffect",
  "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [64, 64]},
  "components": [{"type": "Image", "color": "#33E1FFCC", "raycastTarget": false, "sprite": "UI/HUD/Spark"}],
  "children": [
    {
      "name": "Core",
      "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [30, 30]},
      "components": [{"type": "Image", "color": "#FFFFFF", "raycastTarget": false, "sprite": "UI/HUD/Spark"}]
    }
  ]
}
