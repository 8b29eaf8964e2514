{
  "name": "ObjSelectVehicleSkinItem",
  "rect": {
    "anchorMin": [0, 0.5],
    "anchorMax": [0, 0.5],
    "pivot": [0, 0.5],
    "pos": [0, 0],
    "size": [270, 330]
  },
  "components": [
    {
      "type": "Image",
      "color": "#FFFFFF00",
      "raycastTarget": false
    },
    {
      "type": "ObjSelectVehicleSkinItem"
    },
    {
      "type": "LayoutElement",
      "preferredWidth": 270,
      "preferredHeight": 330
    }
  ],
  "children": [
    {
      "name": "Frame",
      "rect": {
        "stretch": true
      },
      "components": [
        {
          "type": "Image",
          "sprite": "UI/Frame/Panel",
          "imageType": "Sliced",
          "color": "#1F2652",
          "raycastTarget": false
        }
      ]
    },
    {
      "name": "ObjSelect",
      "active": false,
      "rect": {
        "stretch": true
      },
      "components": [
        {
          "type": "Image",
          "sprite": "UI/Frame/Panel",
          "imageType": "Sliced",
          "pixelsPerUnitMultiplier": 0.8,
          "color": "#3DFFFF",
          "raycastTarget": false
        }
      ],
      "children": [
        {
          "name": "Inner",
          "rect": {
            "anchorMin": [0, 0],
            "anchorMax": [1, 1],
            "pivot": [0.5, 0.5],
            "pos": [0, 0],
            "size": [-12, -12]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Panel",
              "imageType": "Sliced",
              "color": "#1F2652",
              "raycastTarget": false
            }
          ]
        }
      ]
    },
    {
      "name": "ImgSpray",
      "rect": {
        "anchorMin": [0.5, 1],
        "anchorMax": [0.5, 1],
        "pivot": [0.5, 1],
        "pos": [0, -20],
        "size": [200, 200]
      },
      "components": [
        {
          "type": "Image",
          "color": "#FFFFFF",
          "raycastTarget": false
        }
      ]
    },
    {
      "name": "BtnSelect",
      "rect": {
        "stretch": true
      },
      "components": [
        {
          "type": "Image",
          "color": "#FFFFFF00"
        },
        {
          "type": "Button",
          "transition": "Scale",
          "pressedScale": 0.96
        }
      ]
    },
    {
      "name": "ObjEquiped",
      "active": false,
      "rect": {
        "anchorMin": [0.5, 0],
        "anchorMax": [0.5, 0],
        "pivot": [0.5, 0],
        "pos": [0, 18],
        "size": [230, 70]
      },
      "components": [
        {
          "type": "Image",
          "sprite": "UI/Frame/Button",
          "imageType": "Sliced",
          "pixelsPerUnitMultiplier": 1.4,
          "color": "#2FD37A",
          "raycastTarget": false
        }
      ],
      "children": [
        {
          "name": "Icon",
          "rect": {
            "anchorMin": [0, 0.5],
            "anchorMax": [0, 0.5],
            "pivot": [0, 0.5],
            "pos": [12, 0],
            "size": [46, 46]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FFFFFF",
              "sprite": "UI/Icon/Check",
              "preserveAspect": true,
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Txt",
          "rect": {
            "anchorMin": [0, 0],
            "anchorMax": [1, 1],
            "pivot": [0.5, 0.5],
            "pos": [24, 0],
            "size": [-60, 0]
          },
          "components": [
            {
              "type": "Text",
              "text": "EQUIPPED",
              "fontSize": 30,
              "color": "#0B0E1A",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "garage.equipped"
            }
          ]
        }
      ]
    },
    {
      "name": "BtnEquip",
      "active": false,
      "rect": {
        "anchorMin": [0.5, 0],
        "anchorMax": [0.5, 0],
        "pivot": [0.5, 0],
        "pos": [0, 18],
        "size": [230, 70]
      },
      "components": [
        {
          "type": "Image",
          "sprite": "UI/Frame/Button",
          "imageType": "Sliced",
          "pixelsPerUnitMultiplier": 1.4,
          "color": "#33E1FF"
        },
        {
          "type": "Button",
          "transition": "Scale",
          "pressedScale": 0.92
        }
      ],
      "children": [
        {
          "name": "Txt",
          "rect": {
            "stretch": true
          },
          "components": [
            {
              "type": "Text",
              "text": "EQUIP",
              "fontSize": 32,
              "color": "#0B0E1A",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "Equip"
            }
          ]
        }
      ]
    },
    {
      "name": "BtnUnlockByCoin",
      "active": false,
      "rect": {
        "anchorMin": [0.5, 0],
        "anchorMax": [0.5, 0],
        "pivot": [0.5, 0],
        "pos": [0, 18],
        "size": [230, 70]
      },
      "components": [
        {
          "type": "Image",
          "sprite": "UI/Frame/Button",
          "imageType": "Sliced",
          "pixelsPerUnitMultiplier": 1.4,
          "color": "#FFB020"
        },
        {
          "type": "Button",
          "transition": "Scale",
          "pressedScale": 0.92
        }
      ],
      "children": [
        {
          "name": "Icon",
          "rect": {
            "anchorMin": [0, 0.5],
            "anchorMax": [0, 0.5],
            "pivot": [0, 0.5],
            "pos": [10, 0],
            "size": [48, 48]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FFFFFF",
              "sprite": "UI/Icon/Coin",
              "preserveAspect": true,
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "TxtPrice",
          "rect": {
            "anchorMin": [0, 0],
            "anchorMax": [1, 1],
            "pivot": [0.5, 0.5],
            "pos": [24, 0],
            "size": [-60, 0]
          },
          "components": [
            {
              "type": "Text",
              "text": "0",
              "fontSize": 34,
              "color": "#0B0E1A",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            }
          ]
        }
      ]
    }
  ]
}
