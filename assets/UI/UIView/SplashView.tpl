{
  "name": "SplashView",
  "rect": {"stretch": true},
  "components": [{"type": "Canvas", "sortingOrder": -1}, {"type": "SplashView"}],
  "children": [
    {"name": "ImgBG", "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#0B0E1A"}]},
    {
      "name": "TxtLogo",
      "rect": {
        "anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5],
        "pivot": [0.5, 0.5],
        "pos": [0, 300],
        "size": [1000, 180]
      },
      "components": [
        {
          "type": "Text",
          "text": "TEMPO DRIVE",
          "fontSize": 130,
          "color": "#33E1FF",
          "alignment": "MiddleCenter",
          "raycastTarget": false,
          "bold": true
        },
        {"type": "LocalizationText", "key": "common.title.game"}
      ]
    },
    {
      "name": "Stripe",
      "rect": {
        "anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5],
        "pivot": [0.5, 0.5],
        "pos": [0, 190],
        "size": [760, 12]
      },
      "components": [{"type": "Image", "color": "#FF3FA4", "raycastTarget": false}]
    },
    {
      "name": "TxtSub",
      "rect": {
        "anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5],
        "pivot": [0.5, 0.5],
        "pos": [0, 110],
        "size": [900, 70]
      },
      "components": [
        {
          "type": "Text",
          "text": "♪  RHYTHM RACING  ♪",
          "fontSize": 46,
          "color": "#AEB6D9",
          "alignment": "MiddleCenter",
          "raycastTarget": false
        },
        {"type": "LocalizationText", "key": "common.title.tagline"}
      ]
    },
    {
      "name": "LoadingProgressBar",
      "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5], "pos": [0, 420], "size": [920, 160]},
      "components": [{"type": "LoadingProgressBar"}],
      "children": [
        {
          "name": "Back",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -10],
            "size": [920, 30]
          },
          "components": [{"type": "Image", "color": "#FFFFFF26", "raycastTarget": false}]
        },
        {
          "name": "Fill",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0, 0.5],
            "pos": [-460, -10],
            "size": [920, 30]
          },
          "components": [{"type": "Image", "color": "#33E1FF", "raycastTarget": false}],
          "children": [
            {
              "name": "Tag",
              "rect": {
                "anchorMin": [1, 0.5],
                "anchorMax": [1, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [2, 2]
              }
            }
          ]
        },
        {
          "name": "Car",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [-460, 26],
            "size": [160, 60]
          },
          "components": [{"type": "Image", "color": "#FF3FA4", "raycastTarget": false, "sprite": "UI/Loading/Car"}]
        },
        {
          "name": "TxtProgress",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -70],
            "size": [300, 60]
          },
          "components": [
            {
              "type": "Text",
              "text": "0%",
              "fontSize": 44,
              "color": "#AEB6D9",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        }
      ]
    },
    {
      "name": "TxtVersion",
      "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5], "pos": [0, 80], "size": [600, 50]},
      "components": [
        {
          "type": "Text",
          "text": "",
          "fontSize": 34,
          "color": "#4A517A",
          "alignment": "MiddleCenter",
          "raycastTarget": false
        }
      ]
    }
  ]
}
