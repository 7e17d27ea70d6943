// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Colours.h"

#include <QColor>

// The presentation's colours (common/Colours.h, shared with the page's
// view) as Qt takes them.
namespace PresentationColours {
inline const QColor Background = QColor::fromRgb(PresentationColour::Background);
inline const QColor Text = QColor::fromRgb(PresentationColour::Text);
inline const QColor Left = QColor::fromRgb(PresentationColour::Left);
inline const QColor Right = QColor::fromRgb(PresentationColour::Right);
inline const QColor Mean = QColor::fromRgb(PresentationColour::Mean);
inline const QColor Band = QColor::fromRgb(PresentationColour::Band);
inline const QColor Axis = QColor::fromRgb(PresentationColour::Axis);
inline const QColor Jumped = QColor::fromRgb(PresentationColour::Jumped);
inline const QColor LeftTint = QColor::fromRgb(PresentationColour::LeftTint);
inline const QColor RightTint = QColor::fromRgb(PresentationColour::RightTint);
inline const QColor OnDot = QColor::fromRgb(PresentationColour::OnDot);
} // namespace PresentationColours
