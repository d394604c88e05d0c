#!/usr/bin/env bash
# The man pages and the bash completion of sonvero-cli keep up with the programs: every command and
# option that a program's own help names is in its man page, and the completion offers exactly the
# commands of sonvero-cli, its long options, and after each command every option the command's help
# names.
# Arguments: the packaging/ folder of the sources, then sonvero-manager, sonvero-cli, sonvero-cu-sim.
set -euo pipefail
packaging=$1
manager=$2
cli=$3
simulator=$4
status=0

fail() {
    echo "FEHLT: $*" >&2
    status=1
}

# The options a help text names: words that begin with - or -- after a blank, a comma or a bracket.
options_in() {
    grep -oE '(^|[ ,[])--?[a-z][a-z0-9-]*' | sed -E 's/^[ ,[]//' | sort -u
}

# A man page as plain text: roff's escaped hyphens and font changes taken out.
man_text() {
    sed -E 's/\\-/-/g; s/\\f[BIRP]//g' "$packaging/man/$1.1"
}

check_man_page() {
    local page=$1 help=$2 option
    local text
    text=$(man_text "$page")
    for option in $(options_in <<<"$help"); do
        grep -qE -- "(^|[ \"[(])${option}([] \",.)]|$)" <<<"$text" || fail "$option in man/$page.1"
    done
}

# What the completion offers for a command line whose last word is being typed.
complete_line() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _sonvero_cli; printf "%s\n" "${COMPREPLY[@]}"' \
        complete "$packaging/sonvero-cli.bash-completion" sonvero-cli "$@"
}

check_man_page sonvero-manager "$("$manager" --help)"
check_man_page sonvero-cu-sim "$("$simulator" --help)"

cli_help=$("$cli" --help)
check_man_page sonvero-cli "$cli_help"
commands=$(sed -n '/^Befehle:/,/^$/p' <<<"$cli_help" | awk 'NR > 1 && NF { print $1 }' | sort)
[ -n "$commands" ] || fail "die Befehle in der Hilfe von sonvero-cli"
offered=$(complete_line "" | sort)
[ "$offered" = "$commands" ] || fail "Befehle der Vervollständigung: $(echo $offered) statt $(echo $commands)"
# The options of the whole tool in their long form; a command's own options below.
for option in $(sed -n '/^Optionen:/,/^$/p' <<<"$cli_help" | options_in | grep -- '^--'); do
    grep -qx -- "$option" <<<"$(complete_line -)" || fail "$option in der Vervollständigung"
done
man_tags=$(man_text sonvero-cli | sed -n '/^\.TP/{n;p}' | sed -E 's/^\.[A-Z]+ //; s/"//g')
for command in $commands; do
    grep -q -- "^$command\\b" <<<"$man_tags" || fail "Befehl $command in man/sonvero-cli.1"
    command_help=$("$cli" "$command" --help)
    check_man_page sonvero-cli "$command_help"
    for option in $(head -1 <<<"$command_help" | options_in); do
        grep -qx -- "$option" <<<"$(complete_line "$command" -)" ||
            fail "$option nach $command in der Vervollständigung"
    done
done
exit $status
