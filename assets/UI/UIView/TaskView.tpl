{
  "name": "TaskView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "TaskView",
      "layer": "Top"
    }
  ],
  "children": [
    {
      "name": "ImgBG",
      "rect": {
        "stretch": true
      },
      "components": [
        {
          "type": "Image",
          "color": "#0B0E1AE6",
          "raycastTarget": true
        }
      ]
    },
    {
      "name": "Main",
      "rect": {
        "anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5],
        "pivot": [0.5, 0.5],
        "pos": [0, 0],
        "size": [900, 1100]
      },
      "children": [
        {
          "name": "Glow",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 0],
            "size": [936, 1136]
          },
          "components": [
            {
              "type": "Image",
              "color": "#33E1FF22",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Edge",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 0],
            "size": [908, 1108]
          },
          "components": [
            {
              "type": "Image",
              "color": "#33E1FF",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Panel",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 0],
            "size": [900, 1100]
          },
          "components": [
            {
              "type": "Image",
              "color": "#141833",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Inner",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, -88.0],
            "size": [860, 858.0]
          },
          "components": [
            {
              "type": "Image",
              "color": "#1E244700",
              "raycastTarget": false
            }
          ]
        }
      ]
    }
  ]
}
