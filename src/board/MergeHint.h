// Pulses one pair of pieces that would merge.
#pragma once

#include "engine/core/Owner.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class Board;
class TileEntity;

class MergeHint : private Owner {
public:
    explicit MergeHint(const Board& board) : board(board) { }

    /// Has the board looked over in a second, once for all the requests made until then.
    void Request();

private:
    void FindTwoSame();

    const Board& board;
    Job reflashTwo;
    Handle<TileEntity> FirstEntity, SecondEntity;
};

} // namespace Lumbrook
