#!/bin/sh
# Aggiunge Zefirano al menu delle applicazioni dell'utente, collegato a
# questa cartella: il programma e i suoi archivi restano qui. Dopo aver
# spostato la cartella, eseguire di nuovo questo script.
#
# Adds the program folder's desktop entry to the user's menu
# ($XDG_DATA_HOME/applications) with Exec set to this folder's executable,
# and the icon to the user's hicolor theme.
set -eu

folder=$(cd "$(dirname "$0")" && pwd -P)
case $folder in
*"
"*)
    echo "Il percorso della cartella contiene un ritorno a capo: spostare la cartella e riprovare." >&2
    exit 1
    ;;
esac

data=${XDG_DATA_HOME:-$HOME/.local/share}
applications=$data/applications
icons=$data/icons/hicolor/scalable/apps
mkdir -p "$applications" "$icons"
cp "$folder/zefirano.svg" "$icons/zefirano.svg"

# Exec takes the path in double quotes, with \ " ` $ escaped inside them;
# the entry's own string rules then double every backslash, and a literal
# % is written %%.
executable=$(printf '%s\n' "$folder/zefirano" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')

entry=$applications/zefirano.desktop
while IFS= read -r line; do
    case $line in
    Exec=*) printf 'Exec="%s"\n' "$executable" ;;
    *) printf '%s\n' "$line" ;;
    esac
done <"$folder/zefirano.desktop" >"$entry.tmp"
mv "$entry.tmp" "$entry"

echo "Zefirano è stato aggiunto al menu delle applicazioni ($entry)."
