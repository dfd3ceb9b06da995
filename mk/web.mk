# The browser build: `make web` makes build-web/site/, `make test-web` plays it
# in headless chromium against the desktop build. See README.md.
WEB_BUILD := build-web
WEB_SITE := $(WEB_BUILD)/site
# The dependency build is heavy; at most 4 jobs on a shared machine.
WEB_JOBS := $(shell j=$(JOBS); [ $$j -gt 4 ] 2>/dev/null && j=4; echo $$j)

.PHONY: web web-deps test-web

web-deps:
	@scripts/install-deps web

# A new dependency build (its recipe changed) configures afresh, as the Windows one does.
web: configure web-deps
	@cmake --build --preset $(PRESET) --target media -j $(JOBS)
	@prefix=$$(JOBS=$(WEB_JOBS) scripts/build-web-deps | tail -n 1) && \
	  fresh=$$([ "$$(cat $(WEB_BUILD)/.deps 2>/dev/null)" = "$$prefix" ] || echo --fresh) && \
	  QUORL_WEB_PREFIX=$$prefix cmake --preset web $$fresh >/dev/null && \
	  echo "$$prefix" >$(WEB_BUILD)/.deps && \
	  QUORL_WEB_PREFIX=$$prefix cmake --build --preset web -j $(WEB_JOBS)
	@web/make-site $(WEB_BUILD) $(BUILD)/media $(WEB_SITE)
	@echo "site: $(WEB_SITE) (serve it: python3 -m http.server -d $(WEB_SITE))"

test-web: web build
	@tests/web/run-web-tests $(BUILD) $(WEB_SITE)
