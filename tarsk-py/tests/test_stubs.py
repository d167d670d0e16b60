import ast
from pathlib import Path

import morvane

STUBS = Path(__file__).resolve().parents[1] / "morvane.pyi"


def test_stub_docstrings_are_the_modules():
    # An editor that reads only the stubs shows these, so they must not drift from the module's.
    tree = ast.parse(STUBS.read_text(encoding="utf-8"))
    in_stubs = {node.name: ast.get_docstring(node) for node in ast.walk(tree)
                if isinstance(node, (ast.ClassDef, ast.FunctionDef)) and ast.get_docstring(node)}
    assert in_stubs == {
        "parse": morvane.parse.__doc__,
        "ParsedItem": morvane.ParsedItem.__doc__,
        "TradeTerms": morvane.TradeTerms.__doc__,
        "ParseResult": morvane.ParseResult.__doc__,
        "trade_terms": morvane.ParseResult.trade_terms.__doc__,
    }
