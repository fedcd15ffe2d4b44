// Tables of a few rows, written in the test that needs them.
#pragma once

#include "data/Tables.h"
#include "engine/core/Bytes.h"
#include "engine/runtime/DataTable.h"

#include <initializer_list>

/// Every table exists, and is empty until it is Set.
struct FewRows : Engine::DataTableService {
    FewRows()
    {
        Lumbrook::ForEachTable([this]<class Row>(const Row&) { Load<Row>("", Row::TableName); });
    }

    template <class Row>
    void Set(std::initializer_list<Row> rows)
    {
        Engine::ByteWriter writer;
        for (const Row& row : rows)
            writer.WriteRow(row);
        Load<Row>(writer.Bytes(), Row::TableName);
    }
};
