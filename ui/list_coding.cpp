#include "ui/list_coding.h"

#include <QComboBox>

ListCoding ListCoding::position() {
    return ListCoding(Rule::Position);
}

ListCoding ListCoding::positionPlusOne() {
    return ListCoding(Rule::PositionPlusOne);
}

ListCoding ListCoding::codes(QVector<int> codes) {
    return ListCoding(Rule::Table, std::move(codes));
}

ListCoding ListCoding::numberShown() {
    return ListCoding(Rule::NumberShown);
}

std::optional<int> ListCoding::codeAt(const QComboBox& list, int position) const {
    switch (rule_) {
    case Rule::Position:
        return position;
    case Rule::PositionPlusOne:
        return position + 1;
    case Rule::Table:
        if (position == -1)
            return -1;
        if (position < 0 || position >= codes_.size())
            return std::nullopt;
        return codes_[position];
    case Rule::NumberShown: {
        bool isNumber = false;
        const int number = list.itemText(position).trimmed().toInt(&isNumber);
        return isNumber ? std::optional<int>(number) : std::nullopt;
    }
    }
    return std::nullopt;
}

int ListCoding::positionOf(const QComboBox& list, int code) const {
    const int entries = list.count();
    switch (rule_) {
    case Rule::Position:
        return code >= 0 && code < entries ? code : -1;
    case Rule::PositionPlusOne:
        return code >= 1 && code <= entries ? code - 1 : -1;
    case Rule::Table: {
        const int found = static_cast<int>(codes_.indexOf(code));
        return found < entries ? found : -1;
    }
    case Rule::NumberShown:
        for (int p = 0; p < entries; ++p)
            if (codeAt(list, p) == code)
                return p;
        return -1;
    }
    return -1;
}
