# The packaging checks run in `make test`, so every build gets their tools too.
.PHONY: deps-packaging
deps: deps-packaging
deps-packaging:
	@scripts/install-deps packaging
