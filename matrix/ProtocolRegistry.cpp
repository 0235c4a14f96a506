/*
 * Checks each protocol builder against its catalogue row before storing it under its (type, code)
 * key, and keeps one error line for each refusal. It also answers lookups and lists the codes that
 * have a switch command but no builder. The program-wide registry is built on first use by running
 * every family's registration.
 */
#include "matrix/ProtocolRegistry.h"

#include "matrix/protocols/Families.h"

namespace matrix {

bool ProtocolRegistry::Add(core::MatrixSignalType type, int code, Family family, ProtocolImpl impl) {
    // The label, the type's name then the code, starts each error line, so one refusal reads as
    // "<type> <code>: <reason>".
    const QString what = QStringLiteral("%1 %2").arg(MatrixTypeName(type)).arg(code);
    const ProtocolRow* row = FindProtocol(type, code);
    QString error;
    // The checks run in this order and only the first failing reason is kept, e.g. a family
    // mismatch hides a missing builder.
    if (!row)
        error = what + QStringLiteral(": no such protocol");
    else if (row->family == Family::NoSwitch)
        error = what + QStringLiteral(": has no switch command");
    else if (row->family != family)
        error = what + QStringLiteral(": is %1, not %2").arg(FamilyName(row->family), FamilyName(family));
    else if (!impl.command)
        error = what + QStringLiteral(": no command builder");
    else if (impls_.count({type, code}))
        error = what + QStringLiteral(": registered twice");
    if (!error.isEmpty()) {
        errors_ << error;
        return false;
    }
    impls_.emplace(std::make_pair(int(type), code), std::move(impl));
    return true;
}

const ProtocolImpl* ProtocolRegistry::Find(int type, int code) const {
    auto it = impls_.find({type, code});
    return it == impls_.end() ? nullptr : &it->second;
}

std::vector<int> ProtocolRegistry::NotBuiltCodes(int type) const {
    std::vector<int> codes;
    for (const ProtocolRow& row : ProtocolList(type))
        if (row.family != Family::NoSwitch && !Find(type, row.code)) codes.push_back(row.code);
    return codes;
}

const ProtocolRegistry& Protocols() {
    // A function-local static is initialised once, on the first call, and later calls get the same
    // registry; its Errors() keep whatever RegisterAllFamilies refused.
    static const ProtocolRegistry registry = [] {
        ProtocolRegistry r;
        RegisterAllFamilies(r);
        return r;
    }();
    return registry;
}

}  // namespace matrix
