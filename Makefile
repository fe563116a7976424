# Quillamberton: two entry points.
#   make run   installs what is missing, builds, starts the program
#              (under Xvfb when there is no display)
#   make test  installs what is missing, builds, runs every test
SHELL := /bin/bash
BUILD ?= build
JOBS ?= $(shell nproc)

# node 20 or later: the machine's own, else the one `make` keeps in
# $(BUILD)/node (Debian 12's own node is 18), taken from the npm registry at
# the version written here (npm checks the download's integrity). Every
# recipe finds it first.
NODE_VERSION := 20.20.2
NODE_LOCAL := $(abspath $(BUILD))/node
export PATH := $(NODE_LOCAL)/bin:$(PATH)

# Debian packages needed to build, run and test.
APT_PAQUETS := cmake g++ make pkg-config git \
  libgtest-dev libgmock-dev nlohmann-json3-dev libbrotli-dev openssl libcurl4-openssl-dev zlib1g-dev libsecret-1-dev \
  libgtk-3-dev libwebkit2gtk-4.1-dev gstreamer1.0-plugins-bad gstreamer1.0-libav \
  xvfb xauth xdotool x11-utils imagemagick webkit2gtk-driver firefox-esr dbus-daemon dbus-bin gnome-keyring python3-gi gir1.2-glib-2.0 \
  chromium-headless-shell libxml2-utils unzip zip curl python3 espeak-ng sox lame optipng \
  libreoffice-writer-nogui libreoffice-impress-nogui poppler-utils fonts-noto-color-emoji

.PHONY: all deps apt npm build natif web test test-natif test-js run bench format clean

all: build

deps: apt npm

apt:
	@manquants=""; for p in $(APT_PAQUETS); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || manquants="$$manquants $$p"; \
	done; \
	if [ -n "$$manquants" ]; then \
	  echo "== paquets à installer :$$manquants"; \
	  SUDO=""; [ "$$(id -u)" = 0 ] || SUDO=sudo; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq --no-install-recommends $$manquants; \
	fi
	@# npm: the machine's own when present, else Debian's; then node 20 or
	@# later (above), which that npm fetches when the machine's node is older.
	@if ! command -v npm > /dev/null; then \
	  SUDO=""; [ "$$(id -u)" = 0 ] || SUDO=sudo; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq nodejs npm; \
	fi
	@if [ "$$(node -p 'process.versions.node.split(".")[0]' 2>/dev/null || echo 0)" -lt 20 ]; then \
	  arch=$$(uname -m | sed 's/^x86_64$$/x64/; s/^aarch64$$/arm64/'); \
	  echo "== node $(NODE_VERSION) dans $(NODE_LOCAL) (celui de la machine est antérieur à 20)"; \
	  npm install --no-save --no-package-lock --no-audit --no-fund --prefix "$(NODE_LOCAL)" "node-linux-$$arch@$(NODE_VERSION)" && \
	  mkdir -p "$(NODE_LOCAL)/bin" && ln -sfn "../node_modules/node-linux-$$arch/bin/node" "$(NODE_LOCAL)/bin/node" && \
	  node --version; \
	fi

npm: node_modules/.qb-installe

# The speech recogniser's library also depends on the runtime's native
# binding, which the program never uses: its install step is told to fetch
# nothing (it would download GPU libraries from outside the npm registry).
node_modules/.qb-installe: package.json package-lock.json
	ONNXRUNTIME_NODE_INSTALL_CUDA=skip npm ci --no-audit --no-fund
	@touch $@

build: deps natif web

web: npm
	npm run --silent build

natif: apt web
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	cmake --build $(BUILD) -j $(JOBS)

# Each phase is timed; the JavaScript runner prints the times at its end,
# with the ten slowest test files. The native and the JavaScript tests both
# run, even when the first fail.
test:
	@ms() { echo $$(( $$(date +%s%N) / 1000000 )); }; \
	t0=$$(ms); $(MAKE) --no-print-directory deps || exit $$?; \
	t1=$$(ms); $(MAKE) --no-print-directory natif web || exit $$?; \
	t2=$$(ms); $(MAKE) --no-print-directory test-natif; natif=$$?; \
	t3=$$(ms); \
	QB_PHASES="installation=$$((t1 - t0));construction=$$((t2 - t1));tests natifs=$$((t3 - t2))" \
	QB_NATIFS="$$(grep -h 'tests failed out of' $(BUILD)/ctest-dernier.log 2>/dev/null)" \
	  $(MAKE) --no-print-directory test-js; js=$$?; \
	[ $$natif = 0 ] && [ $$js = 0 ]

test-natif:
	@set -o pipefail; cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600 | tee ctest-dernier.log

# JOBS bounds the page tests only when given on the command line.
test-js:
	JOBS=$(if $(filter command line,$(origin JOBS)),$(JOBS),) node tests/outils/lancer-tests.mjs

run: build
	@if [ -x $(BUILD)/quillamberton ]; then \
	  if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD)/quillamberton $(ARGS); \
	  else $(BUILD)/quillamberton $(ARGS); fi; \
	else echo "le programme n'est pas encore construit sur cette machine"; exit 1; fi

# Desktop host figures: start to first paint and memory, beside a bare
# WebKitGTK window; the SCORM export of 50 MB of media beside cp; a unit of
# 20 exercises with 50 MB of media created and packed, beside cp + sync;
# every student page form loaded on a processor slowed four times, beside
# a two-line page (benchmarks, not tests).
bench: build
	node tests/hote/banc.mjs
	node tests/export/banc-scorm.mjs
	node tests/export/banc-kozt.mjs
	node tests/pages/banc-pages.mjs

# Formats the native sources with the project's .clang-format.
format:
	git ls-files 'natif/*.cpp' 'natif/*.hpp' 'tests/natif/*.cpp' 'tests/natif/*.hpp' 'tests/essai/*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) web/genere
