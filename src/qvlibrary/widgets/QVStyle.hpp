#pragma once

// Every builder of `QVStyle`, for code that puts a screen together. A style sheet needs only the
// headers of its styles.

#include "qvlibrary/style/Background.hpp"
#include "qvlibrary/style/Border.hpp"
#include "qvlibrary/style/Box.hpp"
#include "qvlibrary/style/Header.hpp"
#include "qvlibrary/style/Holder.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/style/LineSpacedText.hpp"
#include "qvlibrary/style/PageMarker.hpp"
#include "qvlibrary/style/StateImage.hpp"
#include "qvlibrary/style/Texts.hpp"
#include "qvlibrary/style/TiledImage.hpp"
#include "qvlibrary/widgets/bars/LevelBar.hpp"
#include "qvlibrary/widgets/buttons/Buttons.hpp"
#include "qvlibrary/widgets/lists/TableView.hpp"
#include "qvlibrary/widgets/scenery/QVParallax.hpp"
#include "qvlibrary/widgets/scrollview/ScrollView.hpp"
