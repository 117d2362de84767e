#pragma once

namespace kiv {

/// An instance that derives from this keeps the table from being activated.
class HoldsTable {
public:
    virtual bool holds_table() const { return true; }

protected:
    ~HoldsTable() = default;
};

/// An instance that derives from this keeps the innings from ending until it is gone.
class HoldsEnding {
protected:
    ~HoldsEnding() = default;
};

} // namespace kiv
