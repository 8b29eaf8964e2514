#pragma once

#include <functional>
#include <string>

#include "engine/ui/UIComponentFactory.h"

namespace Engine {

// The layout creators of the engine's own UI components. Fields of each entry (all optional):
//   Canvas           sortingOrder, overrideSorting, referenceResolution [w,h], match
//   CanvasGroup      alpha, interactable, blocksRaycasts, ignoreParentGroups
//   Image            color, raycastTarget, sprite (address), imageType Simple|Sliced|Tiled|Filled,
//                    fillMethod Horizontal|Vertical|Radial90|Radial180|Radial360, fillOrigin, fillAmount,
//                    fillClockwise, fillCenter, preserveAspect, nativeSize (size the rect to the sprite),
//                    pixelsPerUnitMultiplier (Sliced: 2 draws the sprite's corners at half size)
//   RawImage         color, raycastTarget, texture (address), uvRect [x,y,w,h]
//   Text             text, font, fontSize, color, alignment (UpperLeft ... LowerRight), bold, italic,
//                    lineSpacing, horizontalOverflow Wrap|Overflow, verticalOverflow Truncate|Overflow,
//                    raycastTarget
//   Button           interactable, transition None|ColorTint|Scale, targetGraphic (path), pressedScale,
//                    colors {normal, highlighted, pressed, selected, disabled, multiplier, fadeDuration}
//   Toggle           as Button, plus isOn, graphic (path), group (path of a ToggleGroup)
//   ToggleGroup      allowSwitchOff
//   Slider           as Button, plus minValue, maxValue, value, wholeNumbers,
//                    direction LeftToRight|RightToLeft|BottomToTop|TopToBottom, fillRect, handleRect (paths)
//   InputField       as Button, plus text, characterLimit, contentType Standard|IntegerNumber|
//                    DecimalNumber|Alphanumeric|Name|EmailAddress|Password|Pin, lineType SingleLine|
//                    MultiLineSubmit|MultiLineNewline, textComponent, placeholder (paths)
//   ScrollRect       content, viewport (paths), horizontal, vertical, movementType Unrestricted|Elastic|
//                    Clamped, elasticity, inertia, decelerationRate, scrollSensitivity
//   Mask             showMaskGraphic;  RectMask2D
//   VerticalLayoutGroup, HorizontalLayoutGroup  padding [l,r,t,b], spacing, childAlignment,
//                    childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight,
//                    reverseArrangement
//   GridLayoutGroup  padding, childAlignment, cellSize [w,h], spacing [x,y], startCorner UpperLeft|
//                    UpperRight|LowerLeft|LowerRight, startAxis Horizontal|Vertical, constraint Flexible|
//                    FixedColumnCount|FixedRowCount, constraintCount
//   ContentSizeFitter horizontalFit, verticalFit Unconstrained|MinSize|PreferredSize
//   LayoutElement    ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
//                    flexibleHeight
// Paths are relative to the template root. An unknown enumeration name is reported and the default kept.
class UIBuiltInComponents {
public:
    using Sink = std::function<void(const std::string& name, UIComponentFactory::Creator creator)>;
    static void RegisterInto(const Sink& sink);
};

}  // namespace Engine
