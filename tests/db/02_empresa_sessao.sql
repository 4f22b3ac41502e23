-- The session's current company, national settings and the host's parameter hand-over.

INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES
  (3, 'Frigorífico Três', 'MT'), (7, 'Frigorífico Sete', 'MT'), (9, 'Frigorífico Nove', 'MT');

DO $$
BEGIN
  -- Never set: the lowest company the user may work with.
  ASSERT zelta.pkg_zelta__get_empresa() = 3, 'sem empresa definida deve valer a menor empresa permitida';

  -- ...which depends on the user's companies.
  INSERT INTO zelta.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 7), (session_user, 9);
  ASSERT zelta.pkg_zelta__get_empresa() = 7, 'a empresa padrão deve ser uma das empresas do usuário';
  DELETE FROM zelta.usuario_empresa;

  PERFORM zelta.pkg_zelta__set_empresa(9);
  ASSERT zelta.pkg_zelta__get_empresa() = 9, 'set_empresa(9) não foi guardado';
  PERFORM zelta.pkg_zelta__set_empresa(7);
  ASSERT zelta.pkg_zelta__get_empresa() = 7, 'set_empresa(7) não substituiu a empresa anterior';

  -- A company that does not exist is refused and the current one stays.
  BEGIN
    PERFORM zelta.pkg_zelta__set_empresa(42);
    ASSERT false, 'set_empresa(42) deveria falhar';
  EXCEPTION WHEN no_data_found THEN
    ASSERT SQLERRM = 'Empresa 42 não cadastrada.', 'mensagem inesperada: ' || SQLERRM;
  END;
  ASSERT zelta.pkg_zelta__get_empresa() = 7, 'a empresa mudou após um set_empresa recusado';

  PERFORM zelta.pkg_zelta__set_empresa(NULL);
  ASSERT zelta.pkg_zelta__get_empresa() = 3, 'set_empresa(null) deve voltar à empresa padrão';
END $$;

-- The company lasts for the whole connection, not only the transaction that set it.
SELECT zelta.pkg_zelta__set_empresa(9);
DO $$
BEGIN
  ASSERT zelta.pkg_zelta__get_empresa() = 9, 'a empresa da sessão não sobreviveu ao fim da transação';
END $$;

DO $$
BEGIN
  PERFORM set_config('datestyle', 'ISO, MDY', false);
  PERFORM zelta.set_nls_parameters();
  ASSERT current_setting('datestyle') = 'ISO, DMY', 'datestyle: ' || current_setting('datestyle');
  ASSERT '03/04/2025'::date = date '2025-04-03', 'datas digitadas devem ser lidas dia/mês/ano';
  ASSERT to_char(timestamp '2025-04-03 10:00', 'YYYY-MM-DD') = '2025-04-03', 'formato ISO perdido';
END $$;
SELECT zelta.set_nls_parameters();
DO $$
BEGIN
  ASSERT current_setting('datestyle') = 'ISO, DMY', 'set_nls_parameters deve valer para a conexão inteira';
END $$;

-- ZELTA.ZELTA_SESSION: a connection reads and deletes only the rows it wrote. Rows under a key
-- that belongs to no live connection (a host that died) are never shown, and go at the next write.
INSERT INTO zelta.zelta_session_dados (sessao, name, c_value, n_value) VALUES
  ('1@outra-estacao', '*BDE*PASSWORD', 'segredo-de-outra-estacao', 1),
  (pg_backend_pid()::text || '@', '*BDE*PASSWORD', 'segredo-de-um-processo-antigo', 2);
DO $$
BEGIN
  ASSERT (SELECT count(*) FROM zelta.zelta_session) = 0, 'linhas de outra chave apareceram na sessão';
END $$;
INSERT INTO zelta.zelta_session (name, c_value, n_value) VALUES
  ('*BDE*USER NAME', 'operador', 2),
  ('*BDE*LANGUAGE', '2', 1),
  ('OUTRO', 'x', 3);

DO $$
DECLARE
  v text;
BEGIN
  ASSERT (SELECT count(*) FROM zelta.zelta_session_dados WHERE c_value LIKE 'segredo%') = 0,
    'linhas de conexões encerradas deveriam sair na gravação seguinte';
  ASSERT (SELECT count(*) FROM zelta.zelta_session_dados) = 3, 'a gravação apagou linhas da própria conexão';

  SELECT string_agg(replace(s.name, '*BDE*', '') || '=' || s.c_value, E'\n' ORDER BY s.n_value) INTO v
    FROM zelta.zelta_session s WHERE s.name LIKE '*BDE*%';
  ASSERT v = E'LANGUAGE=2\nUSER NAME=operador', 'parâmetros lidos: ' || coalesce(v, '(nenhum)');

  DELETE FROM zelta.zelta_session WHERE name LIKE '*BDE*%';
  ASSERT (SELECT count(*) FROM zelta.zelta_session) = 1, 'só a linha OUTRO deveria restar na sessão';
END $$;

-- The suite's role reaches the rows only through the view.
SET ROLE zelta_user;
INSERT INTO zelta.zelta_session (name, c_value, n_value) VALUES ('*BDE*DEFAULT COMPANY', '1', 4);
DO $$
BEGIN
  ASSERT (SELECT count(*) FROM zelta.zelta_session WHERE name = '*BDE*DEFAULT COMPANY') = 1,
    'zelta_user não lê o que gravou';
  BEGIN
    PERFORM 1 FROM zelta.zelta_session_dados;
    ASSERT false, 'zelta_user não deveria ler as linhas guardadas de todas as conexões';
  EXCEPTION WHEN insufficient_privilege THEN NULL;
  END;
END $$;
RESET ROLE;
