"""The one kind of failure that the content tools report without a traceback."""


class ContentError(Exception):
    """A fault in a source file, worded for the person who edits that file."""

    def __init__(self, path, problem):
        super().__init__(f"{path}: {problem}")

    @staticmethod
    def raise_all(errors):
        """Raises one error that lists them all, one a line, unless there are none."""
        if errors:
            errors[0].args = ("\n".join(map(str, errors)),)
            raise errors[0]
