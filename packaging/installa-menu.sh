#!/bin/sh
# Aggiunge Zefirano al menu delle applicazioni dell'utente, collegato a
# questa cartella: il programma e i suoi archivi restano qui. Dopo aver
# spostato la cartella, eseguire di nuovo questo script; con --rimuovi
# toglie dal menu quello che vi aveva aggiunto.
#
# Installs into the user's data folder ($XDG_DATA_HOME, by default
# ~/.local/share) the desktop entry with Exec set to this folder's
# executable, the icon in the hicolor theme (SVG and PNG sizes), the
# AppStream description and the manual page; --rimuovi removes those files
# and nothing else.
set -eu

usage() {
    cat <<'TESTO'
Uso: installa-menu.sh [--rimuovi | --help]
  (senza opzioni)  aggiunge Zefirano al menu delle applicazioni dell'utente,
                   collegato al programma di questa cartella, con icona,
                   descrizione e pagina di manuale
  --rimuovi        toglie dal menu e dalla cartella dei dati dell'utente
                   quello che questo script vi ha aggiunto
  --help           mostra questo aiuto
TESTO
}

remove=false
if [ $# -gt 1 ]; then
    echo "installa-menu.sh: troppi argomenti" >&2
    usage >&2
    exit 2
elif [ $# -eq 1 ]; then
    case $1 in
    --rimuovi) remove=true ;;
    -h | --help)
        usage
        exit 0
        ;;
    *)
        echo "installa-menu.sh: argomento non riconosciuto: $1" >&2
        usage >&2
        exit 2
        ;;
    esac
fi

data=${XDG_DATA_HOME:-$HOME/.local/share}
applications=$data/applications
entry=$applications/zefirano.desktop
launcher=$applications/zefirano-avvia.sh
sizes="16 32 48 64 128 256"

# Every file the installation may write, relative to $data (no blanks).
installed_files() {
    echo applications/zefirano.desktop
    echo applications/zefirano-avvia.sh
    echo icons/hicolor/scalable/apps/zefirano.svg
    for size in $sizes; do
        echo "icons/hicolor/${size}x$size/apps/zefirano.png"
    done
    echo metainfo/it.zefirano.zefirano.metainfo.xml
    echo man/man1/zefirano.1
}

if $remove; then
    removed=0
    for file in $(installed_files); do
        [ -e "$data/$file" ] || continue
        rm -f "$data/$file"
        echo "Rimosso: $data/$file"
        removed=$((removed + 1))
        # The folders that held only this file go with it; $data stays.
        folder=$(dirname "$data/$file")
        while [ "$folder" != "$data" ] && rmdir "$folder" 2>/dev/null; do
            folder=$(dirname "$folder")
        done
    done
    if [ $removed -eq 0 ]; then
        echo "Zefirano non era nel menu delle applicazioni di questo utente: nulla da rimuovere."
    else
        echo "Zefirano è stato tolto dal menu delle applicazioni ($removed file rimossi)."
    fi
    exit 0
fi

folder=$(cd "$(dirname "$0")" && pwd -P)
case $folder in
*"
"*)
    echo "Il percorso della cartella contiene un ritorno a capo: spostare la cartella e riprovare." >&2
    exit 1
    ;;
esac

# Whether a path can stand in a desktop entry's Exec: the entry is UTF-8
# without control characters, and GLib's launchers refuse an Exec whose
# program path holds a %, even written %% as the entry's rules ask.
fits_in_exec() {
    ! printf '%s' "$1" | LC_ALL=C grep -q '[%[:cntrl:]]' &&
        printf '%s' "$1" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1
}

mkdir -p "$applications"
if fits_in_exec "$folder/zefirano"; then
    program=$folder/zefirano
    rm -f "$launcher"
else
    # A folder Exec cannot name is started through a small script beside the
    # entry, which holds the path in the shell's single quotes.
    if ! fits_in_exec "$launcher"; then
        echo "Il percorso $applications contiene caratteri che un menu delle applicazioni non accetta." >&2
        exit 1
    fi
    quoted=$(printf '%s\n' "$folder/zefirano" | sed "s/'/'\\\\''/g")
    printf '#!/bin/sh\n# Scritto da installa-menu.sh: avvia Zefirano dalla sua cartella.\nexec '\''%s'\'' "$@"\n' \
        "$quoted" >"$launcher.tmp"
    chmod 755 "$launcher.tmp"
    mv "$launcher.tmp" "$launcher"
    program=$launcher
fi

# Exec takes the path in double quotes, with \ " ` $ escaped inside them;
# the entry's own string rules then double every backslash.
executable=$(printf '%s\n' "$program" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g')
while IFS= read -r line; do
    case $line in
    Exec=*) printf 'Exec="%s"\n' "$executable" ;;
    *) printf '%s\n' "$line" ;;
    esac
done <"$folder/zefirano.desktop" >"$entry.tmp"
mv "$entry.tmp" "$entry"

# The icon, the description and the manual page where the desktop, software
# centres and man (through ~/.local/bin in PATH) look for a user's own.
install_copy() {
    mkdir -p "$(dirname "$data/$2")"
    cp "$folder/$1" "$data/$2"
}
install_copy zefirano.svg icons/hicolor/scalable/apps/zefirano.svg
for size in $sizes; do
    install_copy "icons/hicolor/${size}x$size/apps/zefirano.png" "icons/hicolor/${size}x$size/apps/zefirano.png"
done
install_copy it.zefirano.zefirano.metainfo.xml metainfo/it.zefirano.zefirano.metainfo.xml
install_copy zefirano.1 man/man1/zefirano.1

echo "Zefirano è stato aggiunto al menu delle applicazioni ($entry)."
echo "Per toglierlo: $0 --rimuovi"
