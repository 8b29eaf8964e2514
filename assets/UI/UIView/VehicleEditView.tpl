{
  "name": "VehicleEditView",
  "rect": {
    "stretch": true
  },
  "components": [
    {
      "type": "View",
      "class": "VehicleEditView",
      "layer": "Middle"
    }
  ],
  "children": [
    {
      "name": "Main",
      "rect": {
        "anchorMin": [0.5, 0],
        "anchorMax": [0.5, 0],
        "pivot": [0.5, 0],
        "pos": [0, 40],
        "size": [1085, 520]
      },
      "children": [
        {
          "name": "Panel",
          "rect": {
            "stretch": true
          },
          "components": [
            {
              "type": "Image",
              "color": "#11173AEE"
            }
          ]
        },
        {
          "name": "Glow",
          "rect": {
            "anchorMin": [0, 1],
            "anchorMax": [1, 1],
            "pivot": [0.5, 1],
            "pos": [0, 0],
            "size": [0, 6]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FF3FA4",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Tabs",
          "rect": {
            "anchorMin": [0, 1],
            "anchorMax": [0, 1],
            "pivot": [0, 1],
            "pos": [20, -30],
            "size": [930, 96]
          },
          "components": [
            {
              "type": "ToggleGroup",
              "allowSwitchOff": false
            }
          ],
          "children": [
            {
              "name": "TogVehicle",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [-310, 0],
                "size": [300, 96]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00"
                },
                {
                  "type": "Toggle",
                  "isOn": true,
                  "group": "Main/Tabs",
                  "graphic": "Main/Tabs/TogVehicle/Img_Light",
                  "transition": "None"
                }
              ],
              "children": [
                {
                  "name": "Img_Normal",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#1A2045",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Img_Light",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FF3FA4",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "TxtTitle",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "CARS",
                      "fontSize": 36,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "garage.tab.cars"
                    }
                  ]
                }
              ]
            },
            {
              "name": "TogPaint",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [300, 96]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00"
                },
                {
                  "type": "Toggle",
                  "isOn": false,
                  "group": "Main/Tabs",
                  "graphic": "Main/Tabs/TogPaint/Img_Light",
                  "transition": "None"
                }
              ],
              "children": [
                {
                  "name": "Img_Normal",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#1A2045",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Img_Light",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FF3FA4",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "TxtTitle",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "PAINT",
                      "fontSize": 36,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "garage.tab.paint"
                    }
                  ]
                }
              ]
            },
            {
              "name": "TogTyre",
              "rect": {
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [310, 0],
                "size": [300, 96]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00"
                },
                {
                  "type": "Toggle",
                  "isOn": false,
                  "group": "Main/Tabs",
                  "graphic": "Main/Tabs/TogTyre/Img_Light",
                  "transition": "None"
                }
              ],
              "children": [
                {
                  "name": "Img_Normal",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#1A2045",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Img_Light",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Image",
                      "color": "#FF3FA4",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "TxtTitle",
                  "rect": {
                    "stretch": true
                  },
                  "components": [
                    {
                      "type": "Text",
                      "text": "WHEELS",
                      "fontSize": 36,
                      "color": "#FFFFFF",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false,
                      "bold": true
                    },
                    {
                      "type": "LocalizationText",
                      "key": "garage.tab.wheels"
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "BtnClose",
          "rect": {
            "anchorMin": [1, 1],
            "anchorMax": [1, 1],
            "pivot": [1, 1],
            "pos": [-16, -26],
            "size": [100, 100]
          },
          "components": [
            {
              "type": "Image",
              "color": "#1E2447"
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
                "anchorMin": [0.5, 0.5],
                "anchorMax": [0.5, 0.5],
                "pivot": [0.5, 0.5],
                "pos": [0, 0],
                "size": [64, 64]
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FF3FA4",
                  "sprite": "UI/Icon/Close",
                  "preserveAspect": true,
                  "raycastTarget": false
                }
              ]
            }
          ]
        },
        {
          "name": "PageVehicle",
          "active": true,
          "rect": {
            "anchorMin": [0, 1],
            "anchorMax": [1, 1],
            "pivot": [0.5, 1],
            "pos": [0, -150],
            "size": [-40, 330]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FFFFFF00"
            },
            {
              "type": "ScrollRect",
              "horizontal": true,
              "vertical": false,
              "content": "Main/PageVehicle/Viewport/Content",
              "viewport": "Main/PageVehicle/Viewport"
            }
          ],
          "children": [
            {
              "name": "Viewport",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00"
                },
                {
                  "type": "RectMask2D"
                }
              ],
              "children": [
                {
                  "name": "Content",
                  "rect": {
                    "anchorMin": [0, 0.5],
                    "anchorMax": [0, 0.5],
                    "pivot": [0, 0.5],
                    "pos": [0, 0],
                    "size": [100, 330]
                  },
                  "components": [
                    {
                      "type": "HorizontalLayoutGroup",
                      "spacing": -52,
                      "padding": [16, 16, 0, 0],
                      "childAlignment": "MiddleLeft",
                      "childControlWidth": false,
                      "childControlHeight": false,
                      "childForceExpandWidth": false,
                      "childForceExpandHeight": false
                    },
                    {
                      "type": "ContentSizeFitter",
                      "horizontalFit": "PreferredSize"
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "PagePaint",
          "active": false,
          "rect": {
            "anchorMin": [0, 1],
            "anchorMax": [1, 1],
            "pivot": [0.5, 1],
            "pos": [0, -150],
            "size": [-40, 330]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FFFFFF00"
            },
            {
              "type": "ScrollRect",
              "horizontal": true,
              "vertical": false,
              "content": "Main/PagePaint/Viewport/Content",
              "viewport": "Main/PagePaint/Viewport"
            }
          ],
          "children": [
            {
              "name": "Viewport",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00"
                },
                {
                  "type": "RectMask2D"
                }
              ],
              "children": [
                {
                  "name": "Content",
                  "rect": {
                    "anchorMin": [0, 0.5],
                    "anchorMax": [0, 0.5],
                    "pivot": [0, 0.5],
                    "pos": [0, 0],
                    "size": [100, 330]
                  },
                  "components": [
                    {
                      "type": "HorizontalLayoutGroup",
                      "spacing": -34,
                      "padding": [16, 16, 0, 0],
                      "childAlignment": "MiddleLeft",
                      "childControlWidth": false,
                      "childControlHeight": false,
                      "childForceExpandWidth": false,
                      "childForceExpandHeight": false
                    },
                    {
                      "type": "ContentSizeFitter",
                      "horizontalFit": "PreferredSize"
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "PageTyre",
          "active": false,
          "rect": {
            "anchorMin": [0, 1],
            "anchorMax": [1, 1],
            "pivot": [0.5, 1],
            "pos": [0, -150],
            "size": [-40, 330]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FFFFFF00"
            },
            {
              "type": "ScrollRect",
              "horizontal": true,
              "vertical": false,
              "content": "Main/PageTyre/Viewport/Content",
              "viewport": "Main/PageTyre/Viewport"
            }
          ],
          "children": [
            {
              "name": "Viewport",
              "rect": {
                "stretch": true
              },
              "components": [
                {
                  "type": "Image",
                  "color": "#FFFFFF00"
                },
                {
                  "type": "RectMask2D"
                }
              ],
              "children": [
                {
                  "name": "Content",
                  "rect": {
                    "anchorMin": [0, 0.5],
                    "anchorMax": [0, 0.5],
                    "pivot": [0, 0.5],
                    "pos": [0, 0],
                    "size": [100, 330]
                  },
                  "components": [
                    {
                      "type": "HorizontalLayoutGroup",
                      "spacing": -34,
                      "padding": [16, 16, 0, 0],
                      "childAlignment": "MiddleLeft",
                      "childControlWidth": false,
                      "childControlHeight": false,
                      "childForceExpandWidth": false,
                      "childForceExpandHeight": false
                    },
                    {
                      "type": "ContentSizeFitter",
                      "horizontalFit": "PreferredSize"
                    }
                  ]
                }
              ]
            }
          ]
        }
      ]
    }
  ]
}
