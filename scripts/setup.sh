# Shared set-up for run.sh and test.sh: installs the Debian packages the
# project needs when they are missing, then configures and builds a preset.
# Sourced, not run.

WORMDRIVE_PACKAGES=(cmake ninja-build g++ qt6-base-dev libfontconfig-dev qt6-l10n-tools qt6-translations-l10n fonts-arphic-uming
                    fonts-liberation2
                    qt6-svg-dev libzip-dev librsvg2-bin help2man
                    xvfb xauth xdotool poppler-utils python3-ezdxf librecad libdxflib-dev
                    desktop-file-utils appstream libxml2-utils shared-mime-info man-db
                    libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
                    libocct-ocaf-dev libocct-data-exchange-dev libocct-visualization-dev libtbb-dev)

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "${WORMDRIVE_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build_preset PRESET [TARGET ...]: every target, or only those named.
build_preset() {
    local preset=$1
    shift
    cmake --preset "$preset" >/dev/null
    if [ $# -gt 0 ]; then
        cmake --build --preset "$preset" --target "$@"
    else
        cmake --build --preset "$preset"
    fi
}
