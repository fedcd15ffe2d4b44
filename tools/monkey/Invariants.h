// What must hold in any game. Each throws an Error that says what doesn't.
#pragma once

namespace Lumbrook {

void CheckBalances();

/// Every piece knows its cell, is in the index if it is free, and has one view, shown or on its way.
void CheckPieces();

/// With no finger down and nothing sliding, every view is on its cell.
void CheckPiecesAtRest();

} // namespace Lumbrook
