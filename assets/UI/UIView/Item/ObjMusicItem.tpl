{
  "name": "ObjMusicItem",
  "rect": {
    "anchorMin": [0.5, 1],
    "anchorMax": [0.5, 1],
    "pivot": [0.5, 1],
    "pos": [0, 0],
    "size": [1040, 220]
  },
  "components": [
    {
      "type": "Image",
      "sprite": "UI/Frame/Panel",
      "imageType": "Sliced",
      "color": "#191F3D"
    },
    {
      "type": "ObjMusicItem",
      "defaultMusicIcon": "UI/Icon/Music"
    }
  ],
  "children": [
    {
      "name": "ObjPlaying",
      "rect": {
        "stretch": true
      },
      "components": [
        {
          "type": "Image",
          "sprite": "UI/Frame/Panel",
          "imageType": "Sliced",
          "color": "#20497F",
          "raycastTarget": false
        }
      ],
      "children": [
        {
          "name": "Glow",
          "rect": {
            "anchorMin": [0, 0],
            "anchorMax": [0, 1],
            "pivot": [0, 0.5],
            "pos": [8, 0],
            "size": [10, -60]
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Pill",
              "imageType": "Sliced",
              "color": "#33E1FF",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Eq",
          "rect": {
            "anchorMin": [1, 1],
            "anchorMax": [1, 1],
            "pivot": [1, 1],
            "pos": [-24, -18],
            "size": [60, 36]
          },
          "components": [
            {
              "type": "Image",
              "color": "#33E1FF",
              "sprite": "UI/Icon/Sound",
              "preserveAspect": true,
              "raycastTarget": false
            }
          ]
        }
      ]
    },
    {
      "name": "ObjTags",
      "rect": {
        "anchorMin": [0, 0],
        "anchorMax": [1, 0],
        "pivot": [0.5, 0],
        "pos": [0, 8],
        "size": [-80, 4]
      },
      "components": [
        {
          "type": "Image",
          "sprite": "UI/Frame/Pill",
          "imageType": "Sliced",
          "color": "#33E1FF66",
          "raycastTarget": false
        }
      ]
    },
    {
      "name": "CoverFrame",
      "rect": {
        "anchorMin": [0, 0.5],
        "anchorMax": [0, 0.5],
        "pivot": [0, 0.5],
        "pos": [28, 0],
        "size": [176, 176]
      },
      "components": [
        {
          "type": "Image",
          "sprite": "UI/Frame/Panel",
          "imageType": "Sliced",
          "pixelsPerUnitMultiplier": 2.5,
          "color": "#323A76",
          "raycastTarget": false
        }
      ]
    },
    {
      "name": "ImgHead",
      "rect": {
        "anchorMin": [0, 0.5],
        "anchorMax": [0, 0.5],
        "pivot": [0, 0.5],
        "pos": [32, 0],
        "size": [168, 168]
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
      "name": "BtnPlay",
      "rect": {
        "anchorMin": [0, 0.5],
        "anchorMax": [0, 0.5],
        "pivot": [0, 0.5],
        "pos": [32, 0],
        "size": [168, 168]
      },
      "components": [
        {
          "type": "Image",
          "color": "#0B0E1A55"
        },
        {
          "type": "Button",
          "transition": "Scale",
          "pressedScale": 0.94
        }
      ],
      "children": [
        {
          "name": "ObjPause",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 0],
            "size": [84, 84]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FFFFFF",
              "sprite": "UI/Icon/Play",
              "preserveAspect": true,
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "ObjPlay",
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 0],
            "size": [84, 84]
          },
          "components": [
            {
              "type": "Image",
              "color": "#33E1FF",
              "sprite": "UI/Icon/Pause",
              "preserveAspect": true,
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "ObjLoading",
          "active": false,
          "rect": {
            "anchorMin": [0.5, 0.5],
            "anchorMax": [0.5, 0.5],
            "pivot": [0.5, 0.5],
            "pos": [0, 0],
            "size": [96, 96]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FFFFFF",
              "sprite": "UI/Icon/Loading",
              "preserveAspect": true,
              "raycastTarget": false
            },
            {
              "type": "UIAnimation",
              "playOnEnable": "Spin",
              "clips": {
                "Spin": {
                  "duration": 0.9,
                  "loop": true,
                  "tracks": [
                    {
                      "path": "",
                      "property": "rotation",
                      "keys": [
                        [0, 0],
                        [0.9, -360]
                      ]
                    }
                  ]
                }
              }
            }
          ]
        }
      ]
    },
    {
      "name": "ObjLock",
      "rect": {
        "anchorMin": [0, 0],
        "anchorMax": [0, 0],
        "pivot": [0.5, 0.5],
        "pos": [186, 40],
        "size": [60, 60]
      },
      "components": [
        {
          "type": "Image",
          "color": "#FFB020",
          "sprite": "UI/Icon/Lock",
          "preserveAspect": true,
          "raycastTarget": false
        }
      ]
    },
    {
      "name": "TxtSongName",
      "rect": {
        "anchorMin": [0, 0.5],
        "anchorMax": [0, 0.5],
        "pivot": [0, 0.5],
        "pos": [232, 52],
        "size": [466, 66]
      },
      "components": [
        {
          "type": "Text",
          "text": "",
          "fontSize": 48,
          "color": "#FFFFFF",
          "alignment": "MiddleLeft",
          "raycastTarget": false,
          "bold": true,
          "horizontalOverflow": "Overflow",
          "verticalOverflow": "Truncate"
        }
      ]
    },
    {
      "name": "TxtSingerName",
      "rect": {
        "anchorMin": [0, 0.5],
        "anchorMax": [0, 0.5],
        "pivot": [0, 0.5],
        "pos": [232, -4],
        "size": [466, 48]
      },
      "components": [
        {
          "type": "Text",
          "text": "",
          "fontSize": 34,
          "color": "#9AA3CF",
          "alignment": "MiddleLeft",
          "raycastTarget": false,
          "horizontalOverflow": "Overflow"
        }
      ]
    },
    {
      "name": "Badge",
      "rect": {
        "anchorMin": [0, 0.5],
        "anchorMax": [0, 0.5],
        "pivot": [0, 0.5],
        "pos": [232, -64],
        "size": [150, 46]
      },
      "children": [
        {
          "name": "ObjEasy",
          "active": false,
          "rect": {
            "stretch": true
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Pill",
              "imageType": "Sliced",
              "color": "#2FD37A",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "ObjNormal",
          "active": false,
          "rect": {
            "stretch": true
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Pill",
              "imageType": "Sliced",
              "color": "#FFB020",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "ObjHard",
          "active": false,
          "rect": {
            "stretch": true
          },
          "components": [
            {
              "type": "Image",
              "sprite": "UI/Frame/Pill",
              "imageType": "Sliced",
              "color": "#FF3FA4",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "TxtLevel",
          "rect": {
            "stretch": true
          },
          "components": [
            {
              "type": "Text",
              "text": "",
              "fontSize": 28,
              "color": "#0B0E1A",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            }
          ]
        }
      ]
    },
    {
      "name": "ImgScore",
      "rect": {
        "anchorMin": [0, 0.5],
        "anchorMax": [0, 0.5],
        "pivot": [0, 0.5],
        "pos": [400, -64],
        "size": [44, 44]
      },
      "components": [
        {
          "type": "Image",
          "color": "#FFD34D",
          "sprite": "UI/Icon/Trophy",
          "preserveAspect": true,
          "raycastTarget": false
        }
      ]
    },
    {
      "name": "TxtScore",
      "rect": {
        "anchorMin": [0, 0.5],
        "anchorMax": [0, 0.5],
        "pivot": [0, 0.5],
        "pos": [452, -64],
        "size": [132, 46]
      },
      "components": [
        {
          "type": "Text",
          "text": "0",
          "fontSize": 34,
          "color": "#FFD34D",
          "alignment": "MiddleLeft",
          "raycastTarget": false,
          "bold": true
        }
      ]
    },
    {
      "name": "ObjPlays",
      "rect": {
        "anchorMin": [0, 0.5],
        "anchorMax": [0, 0.5],
        "pivot": [0, 0.5],
        "pos": [590, -64],
        "size": [116, 46]
      },
      "children": [
        {
          "name": "ImgPlays",
          "rect": {
            "anchorMin": [0, 0.5],
            "anchorMax": [0, 0.5],
            "pivot": [0, 0.5],
            "pos": [0, 0],
            "size": [30, 30]
          },
          "components": [
            {
              "type": "Image",
              "color": "#9AA3CF",
              "sprite": "UI/Icon/Play",
              "preserveAspect": true,
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "TxtPlays",
          "rect": {
            "anchorMin": [0, 0.5],
            "anchorMax": [0, 0.5],
            "pivot": [0, 0.5],
            "pos": [36, 0],
            "size": [80, 46]
          },
          "components": [
            {
              "type": "Text",
              "text": "",
              "fontSize": 30,
              "color": "#9AA3CF",
              "alignment": "MiddleLeft",
              "raycastTarget": false,
              "bold": true
            }
          ]
        }
      ]
    },
    {
      "name": "BtnCollect",
      "rect": {
        "anchorMin": [1, 0.5],
        "anchorMax": [1, 0.5],
        "pivot": [0.5, 0.5],
        "pos": [-280, 0],
        "size": [96, 96]
      },
      "components": [
        {
          "type": "Image",
          "color": "#FFFFFF00"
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
            "size": [70, 70]
          },
          "components": [
            {
              "type": "Image",
              "color": "#9AA3CF",
              "sprite": "UI/Icon/HeartEmpty",
              "preserveAspect": true,
              "raycastTarget": false
            }
          ]
        }
      ]
    },
    {
      "name": "BtnCancelCollect",
      "active": false,
      "rect": {
        "anchorMin": [1, 0.5],
        "anchorMax": [1, 0.5],
        "pivot": [0.5, 0.5],
        "pos": [-280, 0],
        "size": [96, 96]
      },
      "components": [
        {
          "type": "Image",
          "color": "#FFFFFF00"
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
            "size": [70, 70]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FF3FA4",
              "sprite": "UI/Icon/Heart",
              "preserveAspect": true,
              "raycastTarget": false
            }
          ]
        }
      ]
    },
    {
      "name": "BtnStart",
      "rect": {
        "anchorMin": [1, 0.5],
        "anchorMax": [1, 0.5],
        "pivot": [1, 0.5],
        "pos": [-28, 0],
        "size": [190, 112]
      },
      "components": [
        {
          "type": "Image",
          "sprite": "UI/Frame/Button",
          "imageType": "Sliced",
          "color": "#2FD37A"
        },
        {
          "type": "Button",
          "transition": "Scale",
          "pressedScale": 0.92
        }
      ],
      "children": [
        {
          "name": "TxtLabel",
          "rect": {
            "stretch": true
          },
          "components": [
            {
              "type": "Text",
              "text": "PLAY",
              "fontSize": 44,
              "color": "#0B0E1A",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "Start"
            }
          ]
        }
      ]
    },
    {
      "name": "BtnBuyByCoin",
      "active": false,
      "rect": {
        "anchorMin": [1, 0.5],
        "anchorMax": [1, 0.5],
        "pivot": [1, 0.5],
        "pos": [-28, 0],
        "size": [190, 112]
      },
      "components": [
        {
          "type": "Image",
          "sprite": "UI/Frame/Button",
          "imageType": "Sliced",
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
            "pos": [14, 0],
            "size": [52, 52]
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
            "pos": [30, 0],
            "size": [-70, 0]
          },
          "components": [
            {
              "type": "Text",
              "text": "0",
              "fontSize": 40,
              "color": "#0B0E1A",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            }
          ]
        }
      ]
    },
    {
      "name": "BtnBuyByAD",
      "active": false,
      "rect": {
        "anchorMin": [1, 0.5],
        "anchorMax": [1, 0.5],
        "pivot": [1, 0.5],
        "pos": [-28, 0],
        "size": [190, 112]
      },
      "components": [
        {
          "type": "Image",
          "sprite": "UI/Frame/Button",
          "imageType": "Sliced",
          "color": "#8B5CFF"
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
            "pos": [14, 0],
            "size": [56, 56]
          },
          "components": [
            {
              "type": "Image",
              "color": "#FFFFFF",
              "sprite": "UI/Icon/Video",
              "preserveAspect": true,
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "TxtFree",
          "rect": {
            "anchorMin": [0, 0],
            "anchorMax": [1, 1],
            "pivot": [0.5, 0.5],
            "pos": [30, 0],
            "size": [-70, 0]
          },
          "components": [
            {
              "type": "Text",
              "text": "FREE",
              "fontSize": 36,
              "color": "#FFFFFF",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "Free"
            }
          ]
        }
      ]
    },
    {
      "name": "BtnAdjust",
      "rect": {
        "anchorMin": [1, 1],
        "anchorMax": [1, 1],
        "pivot": [1, 1],
        "pos": [-28, -10],
        "size": [230, 44]
      },
      "components": [
        {
          "type": "Image",
          "sprite": "UI/Frame/Pill",
          "imageType": "Sliced",
          "color": "#2A3470"
        },
        {
          "type": "Button"
        }
      ],
      "children": [
        {
          "name": "TxtLabel",
          "rect": {
            "stretch": true
          },
          "components": [
            {
              "type": "Text",
              "text": "ADJUST BEATS",
              "fontSize": 26,
              "color": "#33E1FF",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "bold": true
            },
            {
              "type": "LocalizationText",
              "key": "mymusic.adjust.title"
            }
          ]
        }
      ]
    }
  ]
}
